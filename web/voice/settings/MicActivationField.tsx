import type { MicrophoneActivationMode } from '../../shell/settings/userSettingsSchema';
import { HotkeyField } from '../../ui/hotkey/HotkeyField';
import { Select } from '../../ui/select/Select';

const MODES = [
  { value: 'voice', label: 'Голосом' },
  { value: 'push-to-talk', label: 'По кнопке (PTT)' },
];

interface MicActivationFieldProps {
  mode: MicrophoneActivationMode;
  pushToTalkKey: string;
  onChange: (mode: MicrophoneActivationMode) => void;
  onPushToTalkKeyChange: (key: string) => void;
}

/** Voice activity or push-to-talk, and in push-to-talk the key. */
export function MicActivationField({ mode, pushToTalkKey, onChange, onPushToTalkKeyChange }: MicActivationFieldProps) {
  return (
    <div className="VoiceSettings-group">
      <Select
        id="microphone-activation-mode"
        label="Активация микрофона"
        fullWidth
        options={MODES}
        value={mode}
        onChange={(value) => onChange(value as MicrophoneActivationMode)}
      />
      {mode === 'push-to-talk' && (
        <HotkeyField
          label="Кнопка активации"
          description="Микрофон будет активирован при нажатии на эту кнопку"
          value={pushToTalkKey}
          onChange={onPushToTalkKeyChange}
        />
      )}
    </div>
  );
}
