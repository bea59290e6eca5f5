import { create } from 'zustand';
import { commands, NOT_AUTHENTICATED } from '../../platform/bridge/bindings';
import { startUserSettingsHydration, useUserSettingsStore } from '../../platform/settings/useUserSettingsStore';
import { apiRequest } from '../api/apiRequest';
import { User } from '../records/users';
import { sharedWhileFresh } from './sharedWhileFresh';

export interface SessionState {
  /** The signed-in user, as GET /api/users/@me answers. */
  me: User | null;
  /** The identity's e-mail verification; null before `whoami` answered and when signed out. */
  emailVerified: boolean | null;
  /** A `fetchMe` is running. */
  isLoading: boolean;
  /** The message of the last failed `fetchMe` (other than a missing session). */
  error: string | null;
  /** Loads the user's settings for a user; resets them for null (which also resets the realtime state). */
  setMe: (user: User | null) => void;
  setEmailVerified: (verified: boolean) => void;
  setIsLoading: (loading: boolean) => void;
  /** Loads the signed-in user; never fails. Always asks the back end anew. */
  fetchMe: () => Promise<void>;
  /**
   * What the loaders call: the signed-in user when one is known, else a `fetchMe` that another
   * loader of the same navigation (or of its redirects) has already started or just finished,
   * else a new one. Never fails.
   */
  ensureMe: () => Promise<void>;
}

/** The back end's `whoami`, shared by the loaders like `ensureMe`. */
export const whoamiAnswer = sharedWhileFresh(() => commands.whoami());
const meAnswer = sharedWhileFresh(() => useSessionStore.getState().fetchMe());

/** A sign-in or sign-out changed the session: the next loaders ask anew. */
export function forgetSessionAnswers(): void {
  whoamiAnswer.forget();
  meAnswer.forget();
}

/** Who is signed in. The session token itself stays in the back end. */
export const useSessionStore = create<SessionState>()((set, get) => ({
  me: null,
  emailVerified: null,
  isLoading: false,
  error: null,

  setMe: (user) => {
    if (user) {
      startUserSettingsHydration(user.id).catch((error: unknown) => console.error('user settings hydration failed', error));
      set({ me: user });
    } else {
      useUserSettingsStore.getState().reset();
      set({ me: null, emailVerified: null });
    }
  },
  setEmailVerified: (emailVerified) => set({ emailVerified }),
  setIsLoading: (isLoading) => set({ isLoading }),

  fetchMe: async () => {
    // Someone asks on purpose (say, right after a sign-in): an answer from before is stale.
    whoamiAnswer.forget();
    set({ isLoading: true, error: null });
    try {
      get().setMe(User.fromJSON(await apiRequest({ method: 'GET', path: '/api/users/@me' })));
    } catch (error) {
      if (error instanceof Error && error.message === NOT_AUTHENTICATED) {
        get().setMe(null);
        set({ isLoading: false, error: null, emailVerified: null });
        return;
      }
      console.error('whoami error', error);
      get().setMe(null);
      set({ isLoading: false, error: error instanceof Error ? error.message : 'Unknown error' });
      return;
    }
    try {
      const answer = await whoamiAnswer.get();
      if (answer.status === 'ok') set({ emailVerified: answer.data.email_verified ?? false });
    } catch {
      // The verification flag is a nicety: the user is loaded either way.
    }
    set({ isLoading: false });
  },

  ensureMe: async () => {
    if (!get().me) await meAnswer.get();
  },
}));
