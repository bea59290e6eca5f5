import { useMemo, useRef } from 'react';
import { apiRequest } from '../data/api/apiRequest';
import { camelizeKeys } from '../data/helpers/keyCase';
import { parseDispatchEvent } from '../data/realtime/parseDispatchEvent';
import { addVoicePresenceListener, addVoicePresenceResyncListener, subscribeVoicePresence } from '../data/realtime/voicePresenceSubscription';
import { VoicePresenceResponse, type ChannelVoicePresence } from '../data/records/voicePresence';
import { useSessionStore } from '../data/session/useSessionStore';
import {
  toPresenceParticipant,
  useVoicePresenceStore,
  type LegacyParticipantEvent,
  type VoicePresenceParticipant,
} from '../data/stores/useVoicePresenceStore';

// Who sits in which voice channel of the open server: a snapshot over REST, then the live changes
// of the server's voice-presence channel.

export type PublicationClass = 'ignored' | 'legacy-participant' | 'dispatch' | 'legacy-global-voice';

export function classifyPublication(data: unknown): PublicationClass {
  if (typeof data !== 'object' || data === null || Array.isArray(data)) return 'ignored';
  if ('type' in data) return 'legacy-participant';
  if ('event_id' in data || 'eventId' in data) return 'dispatch';
  return 'legacy-global-voice';
}

export interface VoicePresenceConnectorOperations {
  onPublication: (data: unknown) => void;
  /** Takes a snapshot of the server in place of all that is held of it. */
  hydrate: (serverId: string) => Promise<void>;
  clear: (serverId: string) => void;
}

export interface VoicePresenceConnector {
  /** Queued behind every earlier call; a failed call does not block the queue. */
  connect: (serverId: string) => Promise<void>;
  hydrationGeneration: () => number;
  /** Forgets the current server (sign-out), so the next connect takes a snapshot. */
  reset: () => void;
}

export function createVoicePresenceConnector(operations: VoicePresenceConnectorOperations, subscribe = subscribeVoicePresence): VoicePresenceConnector {
  let registered = false;
  let current: string | null = null;
  let hydrations = 0;
  let queue: Promise<void> = Promise.resolve();

  const enqueue = (step: () => Promise<void>): Promise<void> => {
    const run = queue.then(step);
    queue = run.catch(() => undefined);
    return run;
  };

  // The stream of the current server came back without what it missed: the held state may keep
  // people who left meanwhile, so it is taken again.
  async function resyncNow(serverId: string): Promise<void> {
    if (current !== serverId) return;
    await operations.hydrate(serverId);
    hydrations += 1;
  }

  async function connectNow(serverId: string): Promise<void> {
    if (!registered) {
      registered = true;
      addVoicePresenceListener(operations.onPublication);
      addVoicePresenceResyncListener((serverId) => {
        enqueue(() => resyncNow(serverId)).catch((error: unknown) => console.warn('voice presence resync failed', error));
      });
    }
    if (current === serverId) return subscribe(serverId);
    // Whatever happens next, the previous server is no longer the one held: a failed switch
    // must not leave it current, or going back to it would skip its snapshot.
    if (current !== null) operations.clear(current);
    current = null;
    await operations.hydrate(serverId);
    hydrations += 1;
    await subscribe(serverId);
    current = serverId;
  }

  return {
    connect: (serverId) => enqueue(() => connectNow(serverId)),
    hydrationGeneration: () => hydrations,
    reset: () => {
      current = null;
    },
  };
}

export async function fetchVoicePresence(serverId: string): Promise<ChannelVoicePresence[]> {
  const reply = await apiRequest({ method: 'GET', path: `/api/v1/servers/${encodeURIComponent(serverId)}/voice-presence` });
  return VoicePresenceResponse.fromJSON(reply ?? {}).channels;
}

/** The presence changes of a dispatch envelope; other cases are ignored. */
export function applyVoicePresenceDispatch(data: unknown): void {
  const envelope = parseDispatchEvent(data, 'failed to parse voice presence dispatch event');
  const payload = envelope?.data;
  if (!payload) return;
  const store = useVoicePresenceStore.getState();
  switch (payload.case) {
    case 'voiceParticipantJoined':
      if (payload.value.participant) store.applyJoined(payload.value.serverId, payload.value.channelId, toPresenceParticipant(payload.value.participant));
      return;
    case 'voiceParticipantLeft':
      return store.applyLeft(payload.value.serverId, payload.value.channelId, payload.value.userId);
    case 'voiceParticipantStateChanged':
      return store.applyStateChanged(payload.value.serverId, payload.value.channelId, payload.value.userId, payload.value);
    default:
      return;
  }
}

export const voicePresenceConnector = createVoicePresenceConnector({
  onPublication: (data) => {
    const kind = classifyPublication(data);
    if (kind === 'legacy-participant') useVoicePresenceStore.getState().applyEvent(camelizeKeys<LegacyParticipantEvent>(data));
    else if (kind === 'dispatch') applyVoicePresenceDispatch(data);
  },
  hydrate: async (serverId) => {
    const channels = await fetchVoicePresence(serverId);
    // The snapshot lists only channels with someone in them: one emptied since is dropped too.
    const store = useVoicePresenceStore.getState();
    store.clearServer(serverId);
    store.hydrateServer(serverId, channels);
  },
  clear: (serverId) => useVoicePresenceStore.getState().clearServer(serverId),
});

export const connectVoicePresence = (serverId: string): Promise<void> => voicePresenceConnector.connect(serverId);

let refreshes = 0;

/** Takes a fresh snapshot of the locked channels, unless a newer one overtook it. */
export async function refreshVoicePresence(serverId: string, lockedIds: readonly string[]): Promise<void> {
  const hydrations = voicePresenceConnector.hydrationGeneration();
  await connectVoicePresence(serverId);
  if (voicePresenceConnector.hydrationGeneration() !== hydrations) return;
  const refresh = ++refreshes;
  const channels = await fetchVoicePresence(serverId);
  if (refresh !== refreshes || voicePresenceConnector.hydrationGeneration() !== hydrations) return;
  useVoicePresenceStore.getState().hydratePrivateChannels(serverId, channels, lockedIds);
}

/** Sign-out empties the presence and forgets the connector's server: the next sign-in takes a snapshot. */
export function resetVoicePresenceOnSignOut(): () => void {
  return useSessionStore.subscribe((state, previous) => {
    if (!previous.me || state.me) return;
    useVoicePresenceStore.getState().reset();
    voicePresenceConnector.reset();
  });
}

// Reading hooks: results keep their identity while their content is equal.

const NO_PARTICIPANTS: VoicePresenceParticipant[] = [];

function useStableList(list: VoicePresenceParticipant[]): VoicePresenceParticipant[] {
  const held = useRef(list);
  const same = held.current.length === list.length && held.current.every((participant, i) => participant === list[i]);
  if (!same) held.current = list.length === 0 ? NO_PARTICIPANTS : list;
  return held.current;
}

export function useChannelVoiceParticipants(serverId: string, channelId: string): VoicePresenceParticipant[] {
  const entry = useVoicePresenceStore((state) => state.byChannel[`${serverId}:${channelId}`]);
  return useStableList(useMemo(() => (entry ? entry.ids.map((id) => entry.byId[id]) : NO_PARTICIPANTS), [entry]));
}

export function useUserVoiceChannel(serverId: string, userId: string): string | undefined {
  return useVoicePresenceStore((state) => {
    const prefix = `${serverId}:`;
    const key = Object.keys(state.byChannel).find((held) => held.startsWith(prefix) && Object.hasOwn(state.byChannel[held].byId, userId));
    return key?.slice(prefix.length);
  });
}

export function useServerVoiceParticipants(serverId: string): VoicePresenceParticipant[] {
  const byChannel = useVoicePresenceStore((state) => state.byChannel);
  const list = useMemo(() => {
    const seen = new Map<string, VoicePresenceParticipant>();
    for (const [key, entry] of Object.entries(byChannel)) {
      if (!key.startsWith(`${serverId}:`)) continue;
      for (const id of entry.ids) if (!seen.has(id)) seen.set(id, entry.byId[id]);
    }
    return [...seen.values()];
  }, [byChannel, serverId]);
  return useStableList(list);
}

export const presenceVoiceFlags = (participant: VoicePresenceParticipant) => ({
  isMicrophoneEnabled: !participant.selfMute,
  isSpeakerEnabled: !participant.selfDeaf,
});
