import type { SignOutRoom } from '../data/session/signOut';
import { getGroupVoiceRoom } from './groupVoiceRoom';
import { leaveVoice } from './leaveVoice';
import { mainVoiceRoom } from './mainVoiceRoom';

const CONNECTED = 'connected';

/**
 * What sign-out leaves: the group-voice room as well as the main one, as the next account must
 * not keep hearing, or being present in, the previous one's group channel.
 */
export const voiceRoomsToLeave: SignOutRoom = {
  get state() {
    return mainVoiceRoom.state === CONNECTED || getGroupVoiceRoom().state === CONNECTED ? CONNECTED : mainVoiceRoom.state;
  },
  disconnect: (stopTracks) => leaveVoice(mainVoiceRoom, stopTracks),
};
