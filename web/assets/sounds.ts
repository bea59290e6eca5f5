// The interface sounds (made by scripts/generate-sounds). Plain page URLs, for audio
// elements; a fetch() of them goes through assetUrl.
import join from './sounds/join_vorn.mp3';
import leave from './sounds/leave_vorn.mp3';
import message from './sounds/message_vorn.mp3';

export const SOUND_URLS = {
  /** Another participant joined the voice room. */
  join,
  /** Another participant left the voice room. */
  leave,
  /** A direct message, a mention or a server event arrived. */
  message,
} as const;
