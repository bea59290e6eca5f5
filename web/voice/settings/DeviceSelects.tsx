import { Select } from '../../ui/select/Select';
import { deviceOptions } from './deviceOptions';

interface MicrophoneDeviceSelectProps {
  inputDeviceId: string;
  devices: readonly MediaDeviceInfo[];
  onChange: (deviceId: string) => void;
}

export function MicrophoneDeviceSelect({ inputDeviceId, devices, onChange }: MicrophoneDeviceSelectProps) {
  return (
    <Select
      id="microphone-input-device"
      label="Микрофон"
      fullWidth
      options={deviceOptions(devices, (n) => `Микрофон ${n}`)}
      value={inputDeviceId || 'default'}
      onChange={(value) => onChange(String(value))}
    />
  );
}

interface SpeakerDeviceSelectProps {
  outputDeviceId: string;
  devices: readonly MediaDeviceInfo[];
  sinkIdSupported: boolean;
  onChange: (deviceId: string) => void;
}

export function SpeakerDeviceSelect({ outputDeviceId, devices, sinkIdSupported, onChange }: SpeakerDeviceSelectProps) {
  if (!sinkIdSupported) {
    return (
      <div className="VoiceSettings-unsupported">
        <span className="VoiceSettings-title">Выбор устройства вывода</span>
        <span className="VoiceSettings-note">Выбор устройства вывода не поддерживается в этом браузере</span>
      </div>
    );
  }
  return (
    <Select
      id="speaker-output-device"
      label="Динамик"
      fullWidth
      options={deviceOptions(devices, (n) => `Динамик ${n}`)}
      value={outputDeviceId || 'default'}
      onChange={(value) => onChange(String(value))}
    />
  );
}
