import { useConnectionState, useRoomContext } from '@livekit/components-react';
import { ConnectionState } from 'livekit-client';
import { useEffect, useRef, useState } from 'react';
import { useServerVoiceGrants } from '../servers/useMyServers';
import { useUserSettingsStore } from '../platform/settings/useUserSettingsStore';
import { startGlobalVoiceSession, stopGlobalVoiceSession } from './globalVoice';
import { getGroupVoiceRoom } from './groupVoiceRoom';
import { setPrimaryMicGate } from './microphone/primaryMicGate';
import { createVoiceHotkeys, isEditableTarget, type HotkeyWorld } from './voiceHotkeys';
import { parseVoiceRoomName } from './voiceRoomName';

/** The window's global and group voice keys, for the call of the main room. */
export function VoiceHotkeys(): null {
  const room = useRoomContext();
  const state = useConnectionState(room);
  const place = state === ConnectionState.Connected ? parseVoiceRoomName(room.name) : undefined;
  const globalKey = useUserSettingsStore((s) => s.settings.livekit.globalVoiceHotkey);
  const groupKey = useUserSettingsStore((s) => s.settings.livekit.groupVoiceHotkey);
  const grants = useServerVoiceGrants(place?.serverId);

  const world = useRef<HotkeyWorld | null>(null);
  world.current = {
    inVoice: state === ConnectionState.Connected,
    serverId: place?.serverId,
    channelId: place?.channelId,
    globalKey,
    groupKey,
    ...grants,
    groupRoomConnected: false,
  };

  const [hotkeys] = useState(() =>
    createVoiceHotkeys({
      startSession: startGlobalVoiceSession,
      stopSession: stopGlobalVoiceSession,
      setPrimaryMicGate,
      setGroupMicrophone: (enabled) => getGroupVoiceRoom().localParticipant.setMicrophoneEnabled(enabled),
    }),
  );

  useEffect(() => {
    const current = () => ({ ...world.current!, groupRoomConnected: getGroupVoiceRoom().state === ConnectionState.Connected });
    const onKeyDown = (event: KeyboardEvent) =>
      hotkeys.keyDown({ code: event.code, repeat: event.repeat, editableTarget: isEditableTarget(event.target), preventDefault: () => event.preventDefault() }, current());
    const onKeyUp = (event: KeyboardEvent) => hotkeys.keyUp(event.code, current());
    const onBlur = () => hotkeys.releaseAll();
    window.addEventListener('keydown', onKeyDown);
    window.addEventListener('keyup', onKeyUp);
    window.addEventListener('blur', onBlur);
    return () => {
      window.removeEventListener('keydown', onKeyDown);
      window.removeEventListener('keyup', onKeyUp);
      window.removeEventListener('blur', onBlur);
      hotkeys.releaseAll();
    };
  }, [hotkeys]);
  return null;
}
