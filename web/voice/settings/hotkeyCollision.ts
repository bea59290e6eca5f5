// Voice hotkeys must differ from each other and from the push-to-talk key.

export type VoiceHotkeyField = 'global' | 'group';

export interface VoiceHotkeys {
  globalVoiceHotkey: string;
  groupVoiceHotkey: string;
  pushToTalkKey: string;
}

/** Whether a voice hotkey field may take the key: an empty key (clearing) always may. */
export function voiceHotkeyAccepted(field: VoiceHotkeyField, key: string, keys: VoiceHotkeys): boolean {
  if (key === '') return true;
  const other = field === 'global' ? keys.groupVoiceHotkey : keys.globalVoiceHotkey;
  return key !== other && key !== keys.pushToTalkKey;
}
