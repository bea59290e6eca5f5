import { createVoiceRoom } from './roomOptions';

/**
 * The page's one main voice room: every call joins and leaves it, so it outlives navigation and
 * sign-out. Made when the voice code is first loaded, which the root starts right after its
 * first frame.
 */
export const mainVoiceRoom = createVoiceRoom();
