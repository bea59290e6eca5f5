import { create } from 'zustand';
import type { GlobalVoiceSession } from '../records/globalVoice';

type SessionsById = Record<string, GlobalVoiceSession>;

interface GlobalVoiceSessionsState {
  /** Server id to (session id to session). */
  byServer: Record<string, SessionsById>;
  hydrateServer: (serverId: string, sessions: readonly GlobalVoiceSession[]) => void;
  addStarted: (session: GlobalVoiceSession) => void;
  removeEnded: (serverId: string, sessionId: string) => void;
  clearServer: (serverId: string) => void;
  reset: () => void;
}

export const useGlobalVoiceSessionsStore = create<GlobalVoiceSessionsState>()((set, get) => {
  const withServer = (serverId: string, sessions: SessionsById) => set({ byServer: { ...get().byServer, [serverId]: sessions } });
  return {
    byServer: {},
    hydrateServer: (serverId, sessions) =>
      withServer(serverId, Object.fromEntries(sessions.map((session) => [session.id, session]))),
    addStarted: (session) => withServer(session.serverId, { ...get().byServer[session.serverId], [session.id]: session }),
    removeEnded: (serverId, sessionId) => {
      const held = get().byServer[serverId];
      if (!held) return;
      const { [sessionId]: _ended, ...rest } = held;
      withServer(serverId, rest);
    },
    clearServer: (serverId) => {
      const { [serverId]: _cleared, ...rest } = get().byServer;
      set({ byServer: rest });
    },
    reset: () => set({ byServer: {} }),
  };
});
