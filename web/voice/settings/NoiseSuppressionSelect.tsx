import type { NoiseSuppressionStatus } from '../../shell/settings/useUserSettingsStore';
import type { NoiseSuppressionMode } from '../../shell/settings/userSettingsSchema';
import { Select } from '../../ui/select/Select';

const MODES = [
  { value: 'off', label: 'Выключено' },
  { value: 'browser', label: 'Шумоподавление браузера' },
  { value: 'rnnoise', label: 'Нейросетевое (RNNoise)' },
];

interface NoiseSuppressionSelectProps {
  mode: NoiseSuppressionMode;
  onChange: (mode: string) => void;
  status?: NoiseSuppressionStatus;
}

/** The noise-suppression mode and, while the model loads or after it failed, a line saying so. */
export function NoiseSuppressionSelect({ mode, onChange, status }: NoiseSuppressionSelectProps) {
  return (
    <div className="VoiceSettings-group">
      <Select id="microphone-noise-suppression" label="Шумоподавление" fullWidth options={MODES} value={mode} onChange={(value) => onChange(String(value))} />
      {status === 'loading' && (
        <span className="VoiceSettings-note" role="status">
          Загрузка модели…
        </span>
      )}
      {status === 'error' && (
        <span className="VoiceSettings-note" data-error role="alert">
          Модель не загрузилась — шумоподавление выключено
        </span>
      )}
    </div>
  );
}
