import { Room, type RoomOptions } from 'livekit-client';

// Both voice rooms: dynacast on.
export const VOICE_ROOM_OPTIONS: RoomOptions = { dynacast: true };

/**
 * A voice room without an audio context of its own. Unless it mixes through Web Audio the SDK
 * only keeps one running per room (at the device's rate) to speed up audio elements on another
 * engine; here remote voices play through audio elements and the microphone has the call's
 * one context.
 */
export function createVoiceRoom(): Room {
  const room = new Room(VOICE_ROOM_OPTIONS);
  Object.assign(room, { acquireAudioContext: async () => undefined });
  return room;
}
