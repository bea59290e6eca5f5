import { useRef } from 'react';
import { apiRequest } from '../data/api/apiRequest';
import { parseDispatchEvent } from '../data/realtime/parseDispatchEvent';
import { GlobalVoiceLegacyEvent } from '../data/realtime/dispatchEvent';
import { ListActiveGlobalVoiceSessionsResponse, StartGlobalVoiceSessionResponse, type GlobalVoiceSession } from '../data/records/globalVoice';
import { useSessionStore } from '../data/session/useSessionStore';
import { useGlobalVoiceSessionsStore } from '../data/stores/useGlobalVoiceSessionsStore';
import { classifyPublication, createVoicePresenceConnector } from '../servers/voicePresence';

// Global voice: who on the open server is broadcasting to all of its rooms, and the requests
// that open and close one's own broadcast.

const sessionsPath = (serverId: string) => `/api/v1/servers/${encodeURIComponent(serverId)}/global-voice/sessions`;

export async function listActiveGlobalVoiceSessions(serverId: string): Promise<GlobalVoiceSession[]> {
  try {
    const reply = await apiRequest({ method: 'GET', path: `${sessionsPath(serverId)}/active` });
    return ListActiveGlobalVoiceSessionsResponse.fromJSON(reply ?? {}).sessions;
  } catch (error) {
    console.warn('failed to load active global voice sessions', error);
    return [];
  }
}

export async function startGlobalVoiceSession(serverId: string, channelId: string): Promise<GlobalVoiceSession | undefined> {
  const reply = await apiRequest({ method: 'POST', path: sessionsPath(serverId), body: JSON.stringify({ server_id: serverId, channel_id: channelId }) });
  return StartGlobalVoiceSessionResponse.fromJSON(reply ?? {}).session;
}

export async function stopGlobalVoiceSession(serverId: string, sessionId: string): Promise<void> {
  await apiRequest({
    method: 'POST',
    path: `${sessionsPath(serverId)}/${encodeURIComponent(sessionId)}/stop`,
    body: JSON.stringify({ server_id: serverId, session_id: sessionId }),
  });
}

function applySessionEvent(event: { case: 'started' | 'ended'; value: unknown } | undefined): void {
  const store = useGlobalVoiceSessionsStore.getState();
  if (event?.case === 'started') {
    const session = (event.value as { session?: GlobalVoiceSession }).session;
    if (session?.id && session.serverId) store.addStarted(session);
  } else if (event?.case === 'ended') {
    const { serverId, sessionId } = event.value as { serverId?: string; sessionId?: string };
    if (serverId && sessionId) store.removeEnded(serverId, sessionId);
  }
}

function onPublication(data: unknown): void {
  const kind = classifyPublication(data);
  if (kind === 'dispatch') {
    const payload = parseDispatchEvent(data, 'failed to parse global voice dispatch event')?.data;
    if (payload?.case === 'globalVoiceSessionStarted') applySessionEvent({ case: 'started', value: payload.value });
    else if (payload?.case === 'globalVoiceSessionEnded') applySessionEvent({ case: 'ended', value: payload.value });
  } else if (kind === 'legacy-global-voice' && typeof data === 'object' && data !== null && ('started' in data || 'ended' in data)) {
    applySessionEvent(GlobalVoiceLegacyEvent.fromJSON(data).event);
  }
}

export const globalVoiceConnector = createVoicePresenceConnector({
  onPublication,
  hydrate: async (serverId) => useGlobalVoiceSessionsStore.getState().hydrateServer(serverId, await listActiveGlobalVoiceSessions(serverId)),
  clear: (serverId) => useGlobalVoiceSessionsStore.getState().clearServer(serverId),
});

export const connectGlobalVoice = (serverId: string): Promise<void> => globalVoiceConnector.connect(serverId);

// Sign-out ends the realtime subscription the sessions came on: they are dropped, and the next
// connect takes a snapshot instead of trusting the previous user's view.
useSessionStore.subscribe((state, previous) => {
  if (!previous.me || state.me) return;
  useGlobalVoiceSessionsStore.getState().reset();
  globalVoiceConnector.reset();
});

const NO_BROADCASTERS: string[] = [];

/** The users broadcasting on the server, each once. */
export function useGlobalVoiceBroadcasters(serverId: string): string[] {
  const sessions = useGlobalVoiceSessionsStore((state) => state.byServer[serverId]);
  const held = useRef(NO_BROADCASTERS);
  const ids = [...new Set(Object.values(sessions ?? {}).map((session) => session.broadcasterUserId))];
  if (ids.length !== held.current.length || ids.some((id, i) => id !== held.current[i])) held.current = ids.length ? ids : NO_BROADCASTERS;
  return held.current;
}
