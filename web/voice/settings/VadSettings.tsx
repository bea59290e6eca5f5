import { SettingToggleRow } from '../../account/SettingToggleRow';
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
  const sensitivity = vadSensitivityPercent(threshold);
  return (
    <div className="VoiceSettings-group">
      <SettingToggleRow
        title="Определение голосовой активности (VAD)"
        status={vadEnabled ? 'Включено — микрофон улавливает только голос' : 'Выключено — микрофон активен постоянно'}
        checked={vadEnabled}
        onChange={onVadToggle}
      />
      {vadEnabled && (
        <div>
          <RangeField
            id="vad-threshold"
            label={`Чувствительность VAD: ${sensitivity}%`}
            min={0}
            max={100}
            step={1}
            value={sensitivity}
            onChange={(event) => onThresholdChange(1 - Number(event.target.value) / 100)}
          />
          <div className="VoiceSettings-rangeEnds" aria-hidden="true">
            <span>Низкая</span>
            <span>Высокая</span>
          </div>
        </div>
      )}
    </div>
  );
}
