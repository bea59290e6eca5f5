import { useState } from 'react';
import { useTranslation } from 'react-i18next';
import { i18n } from '../../platform/i18n/i18n';
import { Icon } from '../../ui/icons/Icon';
import { KeyField } from './KeyField';
import { voiceHotkeyAccepted, type VoiceHotkeyField } from './hotkeyCollision';

interface VoiceHotkeyFieldsProps {
  globalVoiceHotkey: string;
  groupVoiceHotkey: string;
  pushToTalkKey: string;
  onGlobalChange: (key: string) => void;
  onGroupChange: (key: string) => void;
}

/** The global- and group-voice keys; a key already in use by the other or by push-to-talk is refused. */
export function VoiceHotkeyFields({ globalVoiceHotkey, groupVoiceHotkey, pushToTalkKey, onGlobalChange, onGroupChange }: VoiceHotkeyFieldsProps) {
  const { t } = useTranslation(undefined, { i18n });
  const [refused, setRefused] = useState<Partial<Record<VoiceHotkeyField, boolean>>>({});
  const keys = { globalVoiceHotkey, groupVoiceHotkey, pushToTalkKey };
  const change = (field: VoiceHotkeyField, save: (key: string) => void) => (key: string) => {
    const accepted = voiceHotkeyAccepted(field, key, keys);
    setRefused((current) => ({ ...current, [field]: !accepted }));
    if (accepted) save(key);
  };
  const fields = [
    { field: 'global', icon: 'attachlink', name: t('voice.globalVoice'), value: globalVoiceHotkey, save: onGlobalChange, description: t('voiceSettings.globalVoiceHotkeyDescription') },
    {
      field: 'group',
      icon: 'group',
      name: t('voice.groupVoice'),
      value: groupVoiceHotkey,
      save: onGroupChange,
      description: t('voiceSettings.groupVoiceHotkeyDescription'),
    },
  ] as const;
  return (
    <div className="VoiceSettings-group">
      {fields.map(({ field, icon, name, value, save, description }) => (
        <KeyField
          key={field}
          label={
            <span className="VoiceSettings-iconLabel">
              <Icon name={icon} size="sm" />
              {t('voiceSettings.voiceHotkey', { name })}
            </span>
          }
          description={description}
          value={value}
          onChange={change(field, save)}
          errorMessage={refused[field] ? t('voiceSettings.hotkeyInUse') : undefined}
        />
      ))}
    </div>
  );
}
