import type { Room } from 'livekit-client';
import { disconnectGroupVoice } from './groupVoiceRoom';

const CONNECTED = 'connected';

/** Leaving a call leaves group voice with it: nobody keeps hearing, or being present in, a channel they cannot see. */
export async function leaveVoice(room: Pick<Room, 'state' | 'disconnect'>, stopTracks = true): Promise<void> {
  try {
    if (room.state === CONNECTED) await room.disconnect(stopTracks);
  } finally {
    await disconnectGroupVoice();
  }
}
