import { useEffect } from 'react';
import { useUserSettingsStore } from '../../platform/settings/useUserSettingsStore';
import { ThemeSync } from '../../platform/theme/ThemeSync';
import { ConfirmDialogHost } from '../modal/ConfirmDialogHost';
import { ModalLayersHost } from '../modal/ModalLayersHost';
import { Tabs } from '../tabs/Tabs';
import { ButtonsSection, FieldsSection, IconsSection } from './BasicsSections';
import { PopoverSection, SelectSection } from './ChoiceSections';
import { DialogsSection, FeedbackSection } from './DialogSections';
import { FlowsSection } from './FlowsSection';
import { LoadersSection } from './LoadersSection';
import { MediaSection } from './MediaSection';
import { MenusSection } from './MenusSection';
import { PanelsSection } from './PanelsSection';
import './KitGallery.css';

const SCHEMES = [
  { id: 'dark', label: 'Тёмная' },
  { id: 'light', label: 'Светлая' },
];

/** The scheme asked for in the address ("?kit-gallery&theme=light"), if any. */
function requestedScheme(): 'dark' | 'light' | null {
  const theme = new URLSearchParams(window.location.search).get('theme');
  return theme === 'dark' || theme === 'light' ? theme : null;
}

/** Every widget of the kit in its states, in either colour scheme: how the team looks at the kit. */
export function KitGallery() {
  const scheme = useUserSettingsStore((state) => state.settings.ui.colorScheme);
  const setColorScheme = useUserSettingsStore((state) => state.setColorScheme);

  useEffect(() => {
    const asked = requestedScheme();
    if (asked) setColorScheme(asked);
  }, [setColorScheme]);

  return (
    <div className="KitGallery" data-theme={scheme}>
      <ThemeSync />
      <header className="KitGallery-header">
        <h1 className="KitGallery-title">Интерфейсный набор</h1>
        <Tabs items={SCHEMES} value={scheme} onChange={(id) => setColorScheme(id === 'light' ? 'light' : 'dark')} />
      </header>
      <main className="KitGallery-sections">
        <IconsSection />
        <ButtonsSection />
        <FieldsSection />
        <SelectSection />
        <PopoverSection />
        <DialogsSection />
        <FeedbackSection />
        <MediaSection />
        <PanelsSection />
        <MenusSection />
        <FlowsSection />
        <LoadersSection />
      </main>
      <ConfirmDialogHost />
      <ModalLayersHost />
    </div>
  );
}
