import { TabbedModal } from './TabbedModal';
import { useSettingsModalStore } from './settingsModalStore';

/** Renders the settings dialog while the store has options. */
export function SettingsModalHost() {
  const options = useSettingsModalStore((state) => state.options);
  const hide = useSettingsModalStore((state) => state.hide);
  if (!options) return null;
  return (
    <TabbedModal
      open
      onClose={hide}
      tabs={options.tabs}
      title={options.title}
      defaultActiveId={options.defaultActiveId}
      sidebarFooter={options.sidebarFooter}
      closeOnOverlayClick={options.closeOnOverlayClick}
      closeOnEsc={options.closeOnEsc}
      closeLabel={options.closeLabel}
      backLabel={options.backLabel}
    />
  );
}
