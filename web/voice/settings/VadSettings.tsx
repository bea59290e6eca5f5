import { useTranslation } from 'react-i18next';
import { SettingToggleRow } from '../../ui/rows/SettingToggleRow';
import { i18n } from '../../platform/i18n/i18n';
import { RangeField } from '../../ui/fields/RangeField';
import { vadSensitivityPercent } from '../vad/vadGate';

interface VadSettingsProps {
  vadEnabled: boolean;
  onVadToggle: (enabled: boolean) => void;
  threshold: number;
  onThresholdChange: (threshold: number) => void;
}

/** The voice-activity switch and, while on, the sensitivity (the threshold upside down). */
export function VadSettings({ vadEnabled, onVadToggle, threshold, onThresholdChange }: VadSettingsProps) {
  const { t } = useTranslation(undefined, { i18n });
  const sensitivity = vadSensitivityPercent(threshold);
  return (
    <div className="VoiceSettings-group">
      <SettingToggleRow
        title={t('voiceSettings.vad')}
        status={t(vadEnabled ? 'voiceSettings.vadOn' : 'voiceSettings.vadOff')}
        checked={vadEnabled}
        onChange={onVadToggle}
      />
      {vadEnabled && (
        <div>
          <RangeField
            id="vad-threshold"
            label={t('voiceSettings.vadSensitivity', { n: sensitivity })}
            min={0}
            max={100}
            step={1}
            value={sensitivity}
            onChange={(event) => onThresholdChange(1 - Number(event.target.value) / 100)}
          />
          <div className="VoiceSettings-rangeEnds" aria-hidden="true">
            <span>{t('voiceSettings.vadLow')}</span>
            <span>{t('voiceSettings.vadHigh')}</span>
          </div>
        </div>
      )}
    </div>
  );
}
