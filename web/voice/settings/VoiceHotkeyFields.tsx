import { useState } from 'react';
import { HotkeyField } from '../../ui/hotkey/HotkeyField';
import { Icon } from '../../ui/icons/Icon';
import { voiceHotkeyAccepted, type VoiceHotkeyField } from './hotkeyCollision';

const IN_USE = 'Эта клавиша уже используется. Выберите другую.';

interface VoiceHotkeyFieldsProps {
  globalVoiceHotkey: string;
  groupVoiceHotkey: string;
  pushToTalkKey: string;
  onGlobalChange: (key: string) => void;
  onGroupChange: (key: string) => void;
}

/** The global- and group-voice keys; a key already in use by the other or by push-to-talk is refused. */
export function VoiceHotkeyFields({ globalVoiceHotkey, groupVoiceHotkey, pushToTalkKey, onGlobalChange, onGroupChange }: VoiceHotkeyFieldsProps) {
  const [refused, setRefused] = useState<Partial<Record<VoiceHotkeyField, boolean>>>({});
  const keys = { globalVoiceHotkey, groupVoiceHotkey, pushToTalkKey };
  const change = (field: VoiceHotkeyField, save: (key: string) => void) => (key: string) => {
    const accepted = voiceHotkeyAccepted(field, key, keys);
    setRefused((current) => ({ ...current, [field]: !accepted }));
    if (accepted) save(key);
  };
  const fields = [
    { field: 'global', icon: 'attachlink', name: 'Global Voice', value: globalVoiceHotkey, save: onGlobalChange, description: 'Удерживайте, чтобы говорить на весь сервер' },
    {
      field: 'group',
      icon: 'group',
      name: 'Group Voice',
      value: groupVoiceHotkey,
      save: onGroupChange,
      description: 'Удерживайте, чтобы говорить в виртуальный групповой голосовой канал поверх обычных каналов',
    },
  ] as const;
  return (
    <div className="VoiceSettings-group">
      {fields.map(({ field, icon, name, value, save, description }) => (
        <HotkeyField
          key={field}
          label={
            <span className="VoiceSettings-iconLabel">
              <Icon name={icon} size="sm" />
              {name}, кнопка активации
            </span>
          }
          description={description}
          value={value}
          onChange={change(field, save)}
          errorMessage={refused[field] ? IN_USE : undefined}
        />
      ))}
    </div>
  );
}
