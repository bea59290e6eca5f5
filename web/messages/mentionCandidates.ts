import { useMemo } from 'react';
import {
  MemberRole,
  useChannelsStore,
  useDmChannelsStore,
  heldMembers,
  useMembersStore,
  useVoicePresenceStore,
  voicePresenceKey,
  type User,
} from '../data';
import { isGroupVoiceChannel } from '../servers/channels';
import type { MentionCandidate } from './mentionQuery';
import { t } from '../platform/i18n/i18n';

const everyoneItem = (): MentionCandidate => ({ id: '', username: 'everyone', displayName: t('mentions.everyone'), everyone: true });

const ROLES_MENTIONING_EVERYONE: readonly number[] = [MemberRole.Owner, MemberRole.Admin, MemberRole.Moderator];

interface PersonFields {
  id: string;
  username: string;
  displayName?: string;
  avatar?: string;
}

const candidateOf = ({ id, username, displayName, avatar }: PersonFields): MentionCandidate => ({
  id: String(id),
  username,
  displayName: displayName ?? '',
  ...(avatar ? { avatar } : {}),
});

const inServer = (serverId: string | undefined): serverId is string => !!serverId && serverId !== '0';

/**
 * Who can be mentioned in a channel: the people in a group-voice channel's room, else the open
 * server's members once loaded, else a direct conversation's recipients.
 */
export function useMentionCandidates(serverId: string | undefined, channelId: string | undefined): MentionCandidate[] {
  const channel = useChannelsStore((state) => (channelId ? state.byId[channelId] : undefined));
  const groupVoice = !!channel && isGroupVoiceChannel(channel);
  const presence = useVoicePresenceStore((state) =>
    groupVoice && serverId && channelId ? state.byChannel[voicePresenceKey(serverId, channelId)] : undefined,
  );
  const membersById = useMembersStore((state) => state.byId);
  const memberIds = useMembersStore((state) => state.ids);
  const membersLoaded = useMembersStore((state) => inServer(serverId) && state.loadedServerId === serverId);
  const conversation = useDmChannelsStore((state) => (channelId ? state.byId[channelId] : undefined));
  return useMemo(() => {
    if (groupVoice) return (presence?.ids ?? []).map((id) => candidateOf(presence!.byId[id]));
    if (membersLoaded) return heldMembers({ byId: membersById, ids: memberIds }).map((member) => candidateOf(member.user));
    return (conversation?.recipients ?? []).map(candidateOf);
  }, [groupVoice, presence, membersLoaded, memberIds, membersById, conversation]);
}

/** Owners, admins and moderators of the open server may mention everyone; nobody in a direct conversation. */
export function useCanMentionEveryone(serverId: string | undefined, selfId: string | null | undefined): boolean {
  return useMembersStore((state) => {
    if (!inServer(serverId) || state.loadedServerId !== serverId || !selfId) return false;
    const role = state.byId.get(selfId)?.role;
    return role !== undefined && ROLES_MENTIONING_EVERYONE.includes(role);
  });
}

/** The candidates without the signed-in user, the everyone item first when it is allowed. */
export function useMentionItems(serverId: string | undefined, channelId: string | undefined, selfId: string | null | undefined): MentionCandidate[] {
  const candidates = useMentionCandidates(serverId, channelId);
  const everyone = useCanMentionEveryone(serverId, selfId);
  return useMemo(() => {
    const others = candidates.filter((candidate) => candidate.id !== selfId);
    return everyone ? [everyoneItem(), ...others] : others;
  }, [candidates, everyone, selfId]);
}

/** Names of the channel's people (and of the signed-in user) by id, for mentions the message itself does not name. */
export function useMentionNameResolver(
  serverId: string | undefined,
  channelId: string | undefined,
  self: User | null | undefined,
): (userId: string) => string | undefined {
  const candidates = useMentionCandidates(serverId, channelId);
  return useMemo(() => {
    const names = new Map<string, string>();
    for (const candidate of [...candidates, ...(self ? [candidateOf(self)] : [])]) {
      const name = candidate.displayName || candidate.username;
      if (name && !names.has(candidate.id)) names.set(candidate.id, name);
    }
    return (userId: string) => names.get(userId);
  }, [candidates, self]);
}

/** The picked people of a sent message, as its mention list. */
export function resolveMentionUsers(items: readonly MentionCandidate[], userIds: readonly string[]): User[] {
  const users: User[] = [];
  for (const id of userIds) {
    const item = items.find((candidate) => !candidate.everyone && candidate.id === id);
    if (item) users.push({ id: item.id, username: item.username, displayName: item.displayName, avatar: item.avatar } as User);
  }
  return users;
}
