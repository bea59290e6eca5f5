import { useMaybeRoomContext } from '@livekit/components-react';
import type { Room } from 'livekit-client';
import { mainVoiceRoom } from './mainVoiceRoom';

/**
 * The room of the nearest room context, else the main voice room: the signed-in frame draws
 * before the voice code is in, so the parts it shows later find the main room without a
 * provider above them (one added later would remount the whole frame).
 */
export function useVoiceRoomContext(): Room {
  return useMaybeRoomContext() ?? mainVoiceRoom;
}
