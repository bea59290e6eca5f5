import { useCallback, useEffect, useState } from 'react';
import { Button } from '../../ui/buttons';
import { IconButton } from '../../ui/buttons';
import { Modal } from '../../ui/modal';
import { ProgressBar } from '../../ui/slider';
import { Toast, type ToastVariant } from '../../ui/toast';
import { isInDesktopShell, osType } from '../../platform/bridge/platform';
import { relaunch } from '../../platform/facilities/process';
import { checkForUpdate, type UpdateOffer } from '../../platform/facilities/updater';
import { DownloadProgressTracker, progressLabel, progressPercent, type DownloadProgress } from './downloadProgress';
import { ReleaseNotes } from './ReleaseNotes';
import { useTranslation } from 'react-i18next';
import { i18n } from '../../platform/i18n/i18n';
import './UpdateDialog.css';

const CHECK_TIMEOUT_MS = 30_000;
const TOAST_DURATION_MS = 5_000;

// The toast holds its text's key, so an open toast follows a change of language.
type ToastText = 'update.checkFailed' | 'update.downloading' | 'update.installFailed' | 'update.installed' | 'update.restartFailed';

interface ToastMessage {
  text: ToastText;
  variant: ToastVariant;
  /** 0 keeps the toast until it is closed; TOAST_DURATION_MS when absent. */
  durationMs?: number;
}

/** The development server serves the page at localhost:1420; its builds are never updated. */
function servedByDevServer(location: Location): boolean {
  return location.hostname === 'localhost' && location.port === '1420';
}

/** Offers a newer version once per page load and installs it on request. */
export function UpdateDialog() {
  if (osType === 'android' || osType === 'ios') return null;
  return <DesktopUpdateDialog />;
}

function DesktopUpdateDialog() {
  const { t } = useTranslation(undefined, { i18n });
  const [offer, setOffer] = useState<UpdateOffer | null>(null);
  const [installing, setInstalling] = useState(false);
  const [progress, setProgress] = useState<DownloadProgress | null>(null);
  const [toast, setToast] = useState<ToastMessage | null>(null);

  useEffect(() => {
    if (!isInDesktopShell || servedByDevServer(window.location)) return;
    let mounted = true;
    checkForUpdate({ timeoutMs: CHECK_TIMEOUT_MS }).then(
      (found) => {
        if (mounted) setOffer(found);
        else void found?.close().catch(() => undefined);
      },
      (error: unknown) => {
        console.error('Update check failed', error);
        if (mounted) setToast({ text: 'update.checkFailed', variant: 'error' });
      },
    );
    return () => {
      mounted = false;
    };
  }, []);

  const dismiss = () => {
    void offer?.close().catch(() => undefined);
    setOffer(null);
  };

  const install = async () => {
    if (!offer) return;
    const taken = offer;
    setInstalling(true);
    setOffer(null);
    setToast({ text: 'update.downloading', variant: 'neutral', durationMs: 0 });
    const tracker = new DownloadProgressTracker();
    try {
      await taken.downloadAndInstall((event) => {
        const next = tracker.apply(event);
        if (next) setProgress(next);
      });
    } catch (error) {
      console.error('Update install failed', error);
      setProgress(null);
      setToast({ text: 'update.installFailed', variant: 'error' });
      setInstalling(false);
      return;
    }
    setProgress(null);
    setToast({ text: 'update.installed', variant: 'success' });
    // A restart that works never answers: the process is replaced first. Any answer,
    // refusal included, means this process is still running the old version.
    await relaunch().catch((error: unknown) => console.error('Restart failed', error));
    setToast({ text: 'update.restartFailed', variant: 'warning' });
    setInstalling(false);
  };

  const closeToast = useCallback(() => setToast(null), []);

  return (
    <>
      <Modal
        open={offer !== null}
        onClose={dismiss}
        bodyClassName="UpdateDialog"
        header={
          <div className="UpdateDialog-header">
            <img className="UpdateDialog-logo" src="/logo.svg" width={56} height={56} alt="Vorn" />
            <IconButton iconName="close" aria-label={t('controls.close')} onClick={dismiss} />
          </div>
        }
      >
        {offer && (
          <div className="UpdateDialog-content">
            <h2 className="UpdateDialog-title">{t('update.title', { version: offer.version })}</h2>
            <ReleaseNotes notes={offer.body} />
            <p className="UpdateDialog-version">{t('update.currentVersion', { version: offer.currentVersion })}</p>
            {offer.installedBy === 'packageManager' ? (
              <p className="UpdateDialog-packageManager">{t('update.viaPackageManager', { version: offer.version })}</p>
            ) : (
              <Button size="md" fullWidth disabled={installing} onClick={() => void install()}>
                {t('update.install')}
              </Button>
            )}
            <p className="UpdateDialog-copyright">© 2025 Vorn</p>
          </div>
        )}
      </Modal>
      <Toast
        open={toast !== null || progress !== null}
        variant={toast?.variant ?? 'neutral'}
        durationMs={toast?.durationMs ?? TOAST_DURATION_MS}
        onClose={closeToast}
        message={
          progress ? (
            <ProgressBar className="UpdateDialog-progress" value={progressPercent(progress)} label={progressLabel(progress)} />
          ) : (
            toast && t(toast.text)
          )
        }
      />
    </>
  );
}
