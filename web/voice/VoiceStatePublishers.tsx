import { useConnectionState } from '@livekit/components-react';
import { ConnectionState, type Room } from 'livekit-client';
import { useEffect, useRef } from 'react';
import { useUserSettingsStore } from '../platform/settings/useUserSettingsStore';
import { getGroupVoiceRoom } from './groupVoiceRoom';
import { parseVoiceRoomName } from './voiceRoomName';
import { enqueueForRoom, publishVoiceState } from './voiceState';

/** Publishes the microphone and speaker switches of one room on every join and every change. */
export function VoiceStatePublisher({ room }: { room: Room }): null {
  const state = useConnectionState(room);
  const microphoneEnabled = useUserSettingsStore((s) => s.settings.livekit.microphoneEnabled);
  const speakerEnabled = useUserSettingsStore((s) => s.settings.livekit.speakerEnabled);
  const generation = useRef(0);

  useEffect(() => {
    if (state !== ConnectionState.Connected) return;
    const place = parseVoiceRoomName(room.name);
    if (!place) return;
    const mine = ++generation.current;
    const flags = { selfMute: !microphoneEnabled, selfDeaf: !speakerEnabled };
    void enqueueForRoom(room, () => publishVoiceState(room, place.channelId, flags, () => generation.current !== mine));
  }, [room, state, microphoneEnabled, speakerEnabled]);
  return null;
}

/** The publishers of the main room and of the group-voice room. */
export function VoiceStatePublishers({ room }: { room: Room }) {
  return (
    <>
      <VoiceStatePublisher room={room} />
      <VoiceStatePublisher room={getGroupVoiceRoom()} />
    </>
  );
}
