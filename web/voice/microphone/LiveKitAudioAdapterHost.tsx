import { useEffect, useRef } from 'react';
import { ConnectionState, RoomEvent, type Room } from 'livekit-client';
import { LiveKitAudioAdapter } from './LiveKitAudioAdapter';

/**
 * Owns one audio adapter for its lifetime and keeps it attached to the room exactly while the
 * room is connected: reconnecting, connecting and disconnected all detach it.
 */
export function LiveKitAudioAdapterHost({ room }: { room: Room }) {
  const adapter = useRef<LiveKitAudioAdapter | null>(null);
  useEffect(() => {
    const current = (adapter.current ??= new LiveKitAudioAdapter());
    const follow = (state: ConnectionState) => (state === ConnectionState.Connected ? current.attach(room) : current.detach());
    follow(room.state);
    room.on(RoomEvent.ConnectionStateChanged, follow);
    return () => {
      room.off(RoomEvent.ConnectionStateChanged, follow);
      current.detach();
    };
  }, [room]);
  return null;
}
