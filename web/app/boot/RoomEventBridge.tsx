import { useEffect } from 'react';
import { installSessionExpiredHandler } from './sessionExpiredHandler';
import { setSignOutContext } from '../../data/session/signOut';
import { appRouter } from '../router/router';
import { useVoiceChunk } from './voiceChunk';

const replaceWith = (path: string) => void appRouter().navigate(path, { replace: true });

/** Gives sign-out the voice rooms to leave (none before the voice chunk is in) and the way back to the sign-in page. */
export function RoomEventBridge(): null {
  const rooms = useVoiceChunk()?.voiceRoomsToLeave ?? null;
  useEffect(() => {
    setSignOutContext({ room: rooms, navigate: replaceWith });
    installSessionExpiredHandler();
  }, [rooms]);
  return null;
}
