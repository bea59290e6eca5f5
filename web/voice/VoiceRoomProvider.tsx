import { RoomContext } from '@livekit/components-react';
import { Room } from 'livekit-client';
import { useState, type ReactNode } from 'react';
import { VoiceRoomContext } from '../shell/boot/voiceRoom';
import { VOICE_ROOM_OPTIONS } from './roomOptions';

/** Creates the page's one main voice room and hands it to the whole tree. */
export function VoiceRoomProvider({ children }: { children: (room: Room) => ReactNode }) {
  const [room] = useState(() => new Room(VOICE_ROOM_OPTIONS));
  return (
    <RoomContext.Provider value={room}>
      <VoiceRoomContext.Provider value={room}>{children(room)}</VoiceRoomContext.Provider>
    </RoomContext.Provider>
  );
}
