import { commands } from '../../platform/bridge/bindings';
import { useLayersStore } from '../../ui/modal/layersStore';
import { useSettingsModalStore } from '../../ui/modal/settingsModalStore';
import { resetSessionExpiredNotice } from '../api/sessionExpiry';
import { useMessagesStore } from '../messages/useMessagesStore';
import { runLogged } from '../realtime/runLogged';
import { useChannelsStore } from '../stores/useChannelsStore';
import { useMembershipsStore } from '../stores/useMembershipsStore';
import { useServersStore } from '../stores/useServersStore';
import { useUsersStore } from '../stores/useUsersStore';
import { useVoicePresenceStore } from '../stores/useVoicePresenceStore';
import { forgetSessionAnswers, useSessionStore } from './useSessionStore';

/** The part of the voice room that sign-out needs. */
export interface SignOutRoom {
  /** "connected" while in a call. */
  state: string;
  /** Leaves the call; `stopTracks` ends the local microphone too. */
  disconnect: (stopTracks?: boolean) => Promise<void>;
}

export interface SignOutContext {
  room: SignOutRoom | null;
  /** Navigates, replacing the current history entry. */
  navigate: ((path: string) => void) | null;
}

const signOutContext: SignOutContext = { room: null, navigate: null };

/** The application root hands over its voice room and its navigate function. */
export function setSignOutContext(partial: Partial<SignOutContext>): void {
  Object.assign(signOutContext, partial);
}

// Each runs even when one before it failed: a half-cleared state would leave the previous
// user's data in front of the next one.
const LOCAL_CLEARING: ReadonlyArray<readonly [label: string, step: () => void]> = [
  ['signOut: drop the signed-in user', () => useSessionStore.getState().setMe(null)],
  ['signOut: clear servers', () => useServersStore.getState().clear()],
  ['signOut: clear memberships', () => useMembershipsStore.getState().clear()],
  ['signOut: clear channels', () => useChannelsStore.getState().clear()],
  ['signOut: clear users', () => useUsersStore.getState().clear()],
  ['signOut: reset messages', () => useMessagesStore.getState().resetSession()],
  ['signOut: reset voice presence', () => useVoicePresenceStore.getState().reset()],
  ['signOut: close modal layers', () => useLayersStore.getState().clear()],
  ['signOut: hide settings', () => useSettingsModalStore.getState().hide()],
  ['signOut: re-arm the session-expired notice', resetSessionExpiredNotice],
];

/**
 * Every way out of the signed-in state: leaves the voice call, ends the identity session, then
 * clears the local state. A failure of the call or of the identity request is logged and
 * does not stop the clearing.
 */
export async function signOut({ redirect = true }: { redirect?: boolean } = {}): Promise<void> {
  const { room } = signOutContext;
  try {
    if (room && room.state === 'connected') await room.disconnect(true);
  } catch (error) {
    console.error('signOut: voice room disconnect failed', error);
  }
  try {
    // Its answer is not looked at: a failed logout must not keep the user signed in here.
    await commands.logout();
  } catch (error) {
    console.error('signOut: logout failed', error);
  }
  forgetSessionAnswers();
  for (const [label, step] of LOCAL_CLEARING) runLogged(label, step);
  if (redirect && signOutContext.navigate) signOutContext.navigate('/login');
}
