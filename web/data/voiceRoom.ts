import { createContext, useCallback, useContext, useSyncExternalStore } from 'react';

// What the shell needs of the voice room that `App` holds for the page's life: whether it
// is connected, when that changes, and a way to leave it at sign-out. The voice
// library's room object has this shape; until a room is provided the user is never in a call.

export const CONNECTION_STATE_CHANGED = 'connectionStateChanged';

export interface VoiceRoom {
  /** "connected" while in a call; other values ("disconnected", "connecting", …) otherwise. */
  readonly state: string;
  on(event: typeof CONNECTION_STATE_CHANGED, listener: () => void): unknown;
  off(event: typeof CONNECTION_STATE_CHANGED, listener: () => void): unknown;
  disconnect(stopTracks?: boolean): Promise<void>;
}

export const VoiceRoomContext = createContext<VoiceRoom | null>(null);

export function useVoiceRoom(): VoiceRoom | null {
  return useContext(VoiceRoomContext);
}

/** Whether the room is connected, following its state changes. */
export function useVoiceRoomConnected(room: VoiceRoom | null): boolean {
  const subscribe = useCallback(
    (onChange: () => void) => {
      room?.on(CONNECTION_STATE_CHANGED, onChange);
      return () => void room?.off(CONNECTION_STATE_CHANGED, onChange);
    },
    [room],
  );
  return useSyncExternalStore(subscribe, () => room?.state === 'connected');
}
