import { useEffect } from 'react';
import { installSessionExpiredHandler } from '../../data/session/sessionExpiredHandler';
import { setSignOutContext } from '../../data/session/signOut';
import { appRouter } from '../router/router';
import { useVoiceRoom } from './voiceRoom';

const replaceWith = (path: string) => void appRouter().navigate(path, { replace: true });

/** Gives sign-out the voice room to leave and the way back to the sign-in page. */
export function RoomEventBridge(): null {
  const room = useVoiceRoom();
  useEffect(() => {
    setSignOutContext({ room, navigate: replaceWith });
    installSessionExpiredHandler();
  }, [room]);
  return null;
}
