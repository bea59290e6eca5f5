import { useCallback } from 'react';
import { useTranslation } from 'react-i18next';
import { i18n } from '../../platform/i18n/i18n';
import { useLivekitStatus } from '../../platform/settings/userSettingsSelectors';
import { useUserSettingsStore } from '../../platform/settings/useUserSettingsStore';
import { Toast } from '../../ui/toast/Toast';

const SHOWN_MS = 6_000;

/** Microphone errors and warnings of the voice pipeline; a code without a text is shown as it is. */
export function VoiceErrorToast() {
  const { t } = useTranslation(undefined, { i18n });
  const { livekitError, livekitWarning } = useLivekitStatus();
  const isError = livekitError !== null;
  const code = livekitError ?? livekitWarning;
  const close = useCallback(() => {
    const settings = useUserSettingsStore.getState();
    if (isError) settings.setLivekitError(null);
    else settings.setLivekitWarning(null);
  }, [isError]);
  if (code === null) return null;
  const key = `${isError ? 'livekitError' : 'livekitWarning'}.${code}`;
  return (
    // Keyed by the code: a new code is a new toast with its own time.
    <Toast key={key} open message={t(key, { defaultValue: code })} variant={isError ? 'error' : 'warning'} durationMs={SHOWN_MS} onClose={close} />
  );
}
