import { RoomContext } from '@livekit/components-react';
import type { ReactNode } from 'react';
import { mainVoiceRoom } from './mainVoiceRoom';

/** Hands the main voice room to the voice components below as their room context. */
export function VoiceRoomProvider({ children }: { children: ReactNode }) {
  return <RoomContext.Provider value={mainVoiceRoom}>{children}</RoomContext.Provider>;
}
