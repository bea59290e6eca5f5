import { createContext, useContext } from 'react';

/** The voice code, a chunk of its own that the signed-in frame hands down once it is in. */
export type VoiceParts = typeof import('../../voice');

export const VoicePartsContext = createContext<VoiceParts | null>(null);

/** The voice code, or null while it is not in (or failed to load): text chat works without it. */
export const useVoiceParts = (): VoiceParts | null => useContext(VoicePartsContext);
