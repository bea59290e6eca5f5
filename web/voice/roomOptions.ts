import type { RoomOptions } from 'livekit-client';

// Both voice rooms: dynacast on.
export const VOICE_ROOM_OPTIONS: RoomOptions = { dynacast: true };
