import { create } from 'zustand';
import type { ChannelVoicePresence, VoiceParticipant } from '../records/voicePresence';

/** A participant of a voice channel, keyed by user id. */
export interface VoicePresenceParticipant {
  id: string;
  username: string;
  displayName?: string;
  avatar?: string;
  selfMute: boolean;
  selfDeaf: boolean;
}

/** One channel's participants in order of arrival. */
export interface ChannelPresence {
  ids: string[];
  byId: Record<string, VoicePresenceParticipant>;
}

/** A participant event of the older voice-presence publication, keys already camelCase. */
export interface LegacyParticipantEvent {
  type: string;
  serverId: string;
  channelId: string;
  user?: VoicePresenceParticipant;
  userId?: string;
}

/** The server id, ":" and the channel id. */
export function voicePresenceKey(serverId: string, channelId: string): string {
  return `${serverId}:${channelId}`;
}

export function toPresenceParticipant({ userId, username, displayName, avatar, selfMute, selfDeaf }: VoiceParticipant): VoicePresenceParticipant {
  return { id: userId, username, displayName, avatar, selfMute, selfDeaf };
}

type ByChannel = Record<string, ChannelPresence>;

// A key keeps its place in `byChannel` while it has participants; an emptied one is dropped.
function withEntry(byChannel: ByChannel, key: string, entry: ChannelPresence | undefined): ByChannel {
  if (entry && entry.ids.length > 0) return { ...byChannel, [key]: entry };
  const { [key]: _dropped, ...rest } = byChannel;
  return rest;
}

/** Each listed channel's entry replaced by its participants, in list order. */
function hydrated(byChannel: ByChannel, serverId: string, channels: readonly ChannelVoicePresence[]): ByChannel {
  let next = byChannel;
  for (const channel of channels) {
    const entry = channel.participants.reduce<ChannelPresence | undefined>(
      (held, participant) => withParticipant(held, toPresenceParticipant(participant)),
      undefined,
    );
    next = withEntry(next, voicePresenceKey(serverId, channel.channelId), entry);
  }
  return next;
}

function withParticipant(entry: ChannelPresence | undefined, participant: VoicePresenceParticipant): ChannelPresence {
  const ids = entry?.ids ?? [];
  return {
    ids: ids.includes(participant.id) ? ids : [...ids, participant.id],
    byId: { ...entry?.byId, [participant.id]: participant },
  };
}

interface VoicePresenceState {
  byChannel: ByChannel;
  hydrateServer: (serverId: string, channels: readonly ChannelVoicePresence[]) => void;
  /** Forgets the given channels, then fills those of them the list has. */
  hydratePrivateChannels: (serverId: string, channels: readonly ChannelVoicePresence[], channelIds: readonly string[]) => void;
  applyEvent: (event: LegacyParticipantEvent) => void;
  applyJoined: (serverId: string, channelId: string, participant: VoicePresenceParticipant) => void;
  applyLeft: (serverId: string, channelId: string, userId: string) => void;
  applyStateChanged: (serverId: string, channelId: string, userId: string, flags: { selfMute: boolean; selfDeaf: boolean }) => void;
  clearChannel: (serverId: string, channelId: string) => void;
  clearServer: (serverId: string) => void;
  reset: () => void;
}

export const useVoicePresenceStore = create<VoicePresenceState>()((set, get) => {
  const setEntry = (key: string, entry: ChannelPresence | undefined) => set({ byChannel: withEntry(get().byChannel, key, entry) });
  return {
    byChannel: {},
    hydrateServer: (serverId, channels) => set({ byChannel: hydrated(get().byChannel, serverId, channels) }),
    hydratePrivateChannels: (serverId, channels, channelIds) => {
      const byChannel = channelIds.reduce((held, channelId) => withEntry(held, voicePresenceKey(serverId, channelId), undefined), get().byChannel);
      const listed = channels.filter((channel) => channelIds.includes(channel.channelId));
      set({ byChannel: hydrated(byChannel, serverId, listed) });
    },
    applyEvent: (event) => {
      if (event.type === 'VOICE_PARTICIPANT_JOINED' && event.user) get().applyJoined(event.serverId, event.channelId, event.user);
      else if (event.type === 'VOICE_PARTICIPANT_LEFT' && event.userId) get().applyLeft(event.serverId, event.channelId, event.userId);
    },
    applyJoined: (serverId, channelId, participant) => {
      const key = voicePresenceKey(serverId, channelId);
      setEntry(key, withParticipant(get().byChannel[key], participant));
    },
    applyLeft: (serverId, channelId, userId) => {
      const key = voicePresenceKey(serverId, channelId);
      const entry = get().byChannel[key];
      if (!entry || !Object.hasOwn(entry.byId, userId)) return;
      const { [userId]: _left, ...byId } = entry.byId;
      setEntry(key, { ids: entry.ids.filter((id) => id !== userId), byId });
    },
    applyStateChanged: (serverId, channelId, userId, { selfMute, selfDeaf }) => {
      const key = voicePresenceKey(serverId, channelId);
      const entry = get().byChannel[key];
      if (!entry || !Object.hasOwn(entry.byId, userId)) return;
      setEntry(key, { ids: entry.ids, byId: { ...entry.byId, [userId]: { ...entry.byId[userId], selfMute, selfDeaf } } });
    },
    clearChannel: (serverId, channelId) => setEntry(voicePresenceKey(serverId, channelId), undefined),
    clearServer: (serverId) => {
      const prefix = `${serverId}:`;
      set({ byChannel: Object.fromEntries(Object.entries(get().byChannel).filter(([key]) => !key.startsWith(prefix))) });
    },
    reset: () => set({ byChannel: {} }),
  };
});
