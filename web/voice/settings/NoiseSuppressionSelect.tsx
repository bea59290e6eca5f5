import { useTranslation } from 'react-i18next';
import { i18n } from '../../platform/i18n/i18n';
import type { NoiseSuppressionStatus } from '../../platform/settings/useUserSettingsStore';
import type { NoiseSuppressionMode } from '../../platform/settings/userSettingsSchema';
import { Select } from '../../ui/select/Select';

interface NoiseSuppressionSelectProps {
  mode: NoiseSuppressionMode;
  onChange: (mode: string) => void;
  status?: NoiseSuppressionStatus;
}

/** The noise-suppression mode and, while the model loads or after it failed, a line saying so. */
export function NoiseSuppressionSelect({ mode, onChange, status }: NoiseSuppressionSelectProps) {
  const { t } = useTranslation(undefined, { i18n });
  const modes = [
    { value: 'off', label: t('voiceSettings.noiseSuppressionOff') },
    { value: 'browser', label: t('voiceSettings.noiseSuppressionBrowser') },
    { value: 'rnnoise', label: t('voiceSettings.noiseSuppressionRnnoise') },
  ];
  return (
    <div className="VoiceSettings-group">
      <Select id="microphone-noise-suppression" label={t('voiceSettings.noiseSuppression')} fullWidth options={modes} value={mode} onChange={(value) => onChange(String(value))} />
      {status === 'loading' && (
        <span className="VoiceSettings-note" role="status">
          {t('voiceSettings.modelLoading')}
        </span>
      )}
      {status === 'error' && (
        <span className="VoiceSettings-note" data-error role="alert">
          {t('voiceSettings.modelFailed')}
        </span>
      )}
    </div>
  );
}
