import { useEffect } from 'react';
import { installSessionExpiredHandler } from '../../data/session/sessionExpiredHandler';
import { setSignOutContext, type SignOutRoom } from '../../data/session/signOut';
import { disconnectGroupVoice, getGroupVoiceRoom } from '../../voice/groupVoiceRoom';
import { appRouter } from '../router/router';
import { useVoiceRoom, type VoiceRoom } from './voiceRoom';

const replaceWith = (path: string) => void appRouter().navigate(path, { replace: true });

const CONNECTED = 'connected';

/**
 * Sign-out leaves the group-voice room as well as the main one: the next account must not keep
 * hearing, or being present in, the previous one's group channel.
 */
function bothVoiceRooms(room: VoiceRoom): SignOutRoom {
  return {
    get state() {
      return room.state === CONNECTED || getGroupVoiceRoom().state === CONNECTED ? CONNECTED : room.state;
    },
    disconnect: async (stopTracks) => {
      try {
        if (room.state === CONNECTED) await room.disconnect(stopTracks);
      } finally {
        await disconnectGroupVoice();
      }
    },
  };
}

/** Gives sign-out the voice rooms to leave and the way back to the sign-in page. */
export function RoomEventBridge(): null {
  const room = useVoiceRoom();
  useEffect(() => {
    setSignOutContext({ room: room && bothVoiceRooms(room), navigate: replaceWith });
    installSessionExpiredHandler();
  }, [room]);
  return null;
}
