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
import './UpdateDialog.css';

const CHECK_TIMEOUT_MS = 30_000;
const TOAST_DURATION_MS = 5_000;

interface ToastMessage {
  text: string;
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
        if (mounted) setToast({ text: 'Update check failed. Please try again later.', variant: 'error' });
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
    setToast({ text: 'Загрузка обновления…', variant: 'neutral', durationMs: 0 });
    const tracker = new DownloadProgressTracker();
    try {
      await taken.downloadAndInstall((event) => {
        const next = tracker.apply(event);
        if (next) setProgress(next);
      });
    } catch (error) {
      console.error('Update install failed', error);
      setProgress(null);
      setToast({ text: 'Update install failed. Please try again later.', variant: 'error' });
      setInstalling(false);
      return;
    }
    setProgress(null);
    setToast({ text: 'Update installed. Restarting...', variant: 'success' });
    // A restart that works never answers: the process is replaced first. Any answer,
    // refusal included, means this process is still running the old version.
    await relaunch().catch((error: unknown) => console.error('Restart failed', error));
    setToast({ text: 'Restart failed. Please reopen the app manually.', variant: 'warning' });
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
            <IconButton iconName="close" aria-label="Close" onClick={dismiss} />
          </div>
        }
      >
        {offer && (
          <div className="UpdateDialog-content">
            <h2 className="UpdateDialog-title">Обновление {offer.version}</h2>
            <ReleaseNotes notes={offer.body} />
            <p className="UpdateDialog-version">Текущая версия: {offer.currentVersion}</p>
            <Button size="md" fullWidth disabled={installing} onClick={() => void install()}>
              Обновить
            </Button>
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
            toast?.text
          )
        }
      />
    </>
  );
}
