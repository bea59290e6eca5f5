import { useEffect, useState } from 'react';
import { useTranslation } from 'react-i18next';
import { ControlIcon } from '../icons';
import { osType } from '../../platform/bridge/platform';
import { currentAppWindow } from '../../platform/facilities/appWindow';
import { i18n } from '../../platform/i18n/i18n';
import { useUserSettingsStore } from '../../platform/settings/useUserSettingsStore';

// The main window is frameless on every system, so the page draws its own buttons wherever
// the system draws none (macOS keeps its own).
const SYSTEMS_WITH_PAGE_BUTTONS: ReadonlySet<string> = new Set(['windows', 'linux']);

function logFailure(action: string) {
  return (error: unknown) => console.error(`[WindowState] failed to ${action}`, error);
}

function WindowButton({ icon, label, onClick }: { icon: string; label: string; onClick: () => void }) {
  return (
    <button type="button" className="WindowButton" data-icon={icon} aria-label={label} title={label} onClick={onClick}>
      <ControlIcon name={icon} />
    </button>
  );
}

/** Minimise, maximise (or restore) and close, for the systems whose window has no frame. */
export function WindowControls() {
  if (!SYSTEMS_WITH_PAGE_BUTTONS.has(osType)) return null;
  return <PageWindowButtons />;
}

function PageWindowButtons() {
  const { t } = useTranslation(undefined, { i18n });
  const [maximized, setMaximized] = useState(false);
  const closeToTray = useUserSettingsStore((state) => state.settings.ui.closeToTray);

  useEffect(() => {
    let mounted = true;
    const readMaximized = () => {
      currentAppWindow.isMaximized().then((value) => mounted && setMaximized(value), logFailure('read the maximised state'));
    };
    readMaximized();
    const removal = currentAppWindow.onResized(readMaximized);
    return () => {
      mounted = false;
      void removal.then((remove) => remove(), logFailure('stop following resizes'));
    };
  }, []);

  const toggleMaximize = async () => {
    await currentAppWindow.toggleMaximize();
    setMaximized(await currentAppWindow.isMaximized());
  };

  return (
    <div className="WindowControls">
      <WindowButton icon="min" label={t('controls.minimize')} onClick={() => void currentAppWindow.minimize().catch(logFailure('minimise'))} />
      <WindowButton
        icon={maximized ? 'minimize' : 'maximize'}
        label={t(maximized ? 'controls.restore' : 'controls.maximize')}
        onClick={() => void toggleMaximize().catch(logFailure('toggle maximisation'))}
      />
      <WindowButton
        icon="closeapp"
        label={t('controls.close')}
        onClick={() => void (closeToTray ? currentAppWindow.hide() : currentAppWindow.close()).catch(logFailure('close'))}
      />
    </div>
  );
}
