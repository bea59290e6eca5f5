import { useTranslation } from 'react-i18next';
import { i18n } from '../../platform/i18n/i18n';
import type { MicrophoneActivationMode } from '../../platform/settings/userSettingsSchema';
import { Select } from '../../ui/select/Select';
import { KeyField } from './KeyField';

interface MicActivationFieldProps {
  mode: MicrophoneActivationMode;
  pushToTalkKey: string;
  onChange: (mode: MicrophoneActivationMode) => void;
  onPushToTalkKeyChange: (key: string) => void;
}

/** Voice activity or push-to-talk, and in push-to-talk the key. */
export function MicActivationField({ mode, pushToTalkKey, onChange, onPushToTalkKeyChange }: MicActivationFieldProps) {
  const { t } = useTranslation(undefined, { i18n });
  const modes = [
    { value: 'voice', label: t('voiceSettings.activationVoice') },
    { value: 'push-to-talk', label: t('voiceSettings.activationPushToTalk') },
  ];
  return (
    <div className="VoiceSettings-group">
      <Select
        id="microphone-activation-mode"
        label={t('voiceSettings.activationMode')}
        fullWidth
        options={modes}
        value={mode}
        onChange={(value) => onChange(value as MicrophoneActivationMode)}
      />
      {mode === 'push-to-talk' && (
        <KeyField
          label={t('voiceSettings.pushToTalkKey')}
          description={t('voiceSettings.pushToTalkKeyDescription')}
          value={pushToTalkKey}
          onChange={onPushToTalkKeyChange}
        />
      )}
    </div>
  );
}
