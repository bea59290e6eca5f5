import { runLogged } from '../../data/realtime/runLogged';
import { useSessionStore } from '../../data/session/useSessionStore';
import { whenUserSettingsReady } from '../../platform/settings/useUserSettingsStore';
import { signedInStep } from './signedInStep';

/**
 * Runs for every page: once a user is signed in, brings their live state up. Nothing it starts
 * is awaited, and the flags of the realtime layer keep the first personal pull to one per sign-in
 * however often the loader runs.
 */
export async function rootLoader(): Promise<null> {
  await useSessionStore.getState().ensureMe();
  const me = useSessionStore.getState().me;
  if (!me) return null;

  const userId = String(me.id);
  const liveState = import('./liveState'); // loads beside the user's settings
  signedInStep('setEventsSeenUser', userId, (setEventsSeenUser) => setEventsSeenUser(userId));
  // The user's settings are in place before anything that reads them starts.
  await whenUserSettingsReady();
  // Started, not awaited: the page renders while the live state comes up.
  runLogged('startLiveState', () => liveState.then(({ startLiveState }) => startLiveState(userId)));
  return null;
}
