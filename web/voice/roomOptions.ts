import type { RoomOptions } from 'livekit-client';

// Both voice rooms: dynacast on, and the two-connection signalling path joined directly. The
// single-connection path is tried first otherwise, and falling back from it needs an HTTP probe of
// the media server that gives up after 3 s: a slow answer then fails the whole join.
export const VOICE_ROOM_OPTIONS: RoomOptions = { dynacast: true, singlePeerConnection: false };
