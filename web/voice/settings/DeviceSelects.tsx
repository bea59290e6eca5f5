import { useTranslation } from 'react-i18next';
import { i18n } from '../../platform/i18n/i18n';
import { Select } from '../../ui/select/Select';
import { deviceOptions } from './deviceOptions';

interface MicrophoneDeviceSelectProps {
  inputDeviceId: string;
  devices: readonly MediaDeviceInfo[];
  onChange: (deviceId: string) => void;
}

export function MicrophoneDeviceSelect({ inputDeviceId, devices, onChange }: MicrophoneDeviceSelectProps) {
  const { t } = useTranslation(undefined, { i18n });
  return (
    <Select
      id="microphone-input-device"
      label={t('voiceSettings.microphone')}
      fullWidth
      options={deviceOptions(devices, t('voiceSettings.defaultDevice'), (n) => t('voiceSettings.unlabelledMicrophone', { n }))}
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
  const { t } = useTranslation(undefined, { i18n });
  if (!sinkIdSupported) {
    return (
      <div className="VoiceSettings-unsupported">
        <span className="VoiceSettings-title">{t('voiceSettings.outputChoice')}</span>
        <span className="VoiceSettings-note">{t('voiceSettings.outputChoiceUnsupported')}</span>
      </div>
    );
  }
  return (
    <Select
      id="speaker-output-device"
      label={t('voiceSettings.speaker')}
      fullWidth
      options={deviceOptions(devices, t('voiceSettings.defaultDevice'), (n) => t('voiceSettings.unlabelledSpeaker', { n }))}
      value={outputDeviceId || 'default'}
      onChange={(value) => onChange(String(value))}
    />
  );
}
