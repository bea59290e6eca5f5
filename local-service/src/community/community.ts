// The servers, channels, messages, blocks, events and notification settings the REST API
// serves, in memory. Ids are decimal strings and are ordered as the integers they are.

export type ServerRole = 'SERVER_ROLE_OWNER' | 'SERVER_ROLE_ADMIN' | 'SERVER_ROLE_MODERATOR' | 'SERVER_ROLE_USER';

/** Ranks, highest first: an actor acts only on members ranked below them. */
export const SERVER_ROLES: readonly ServerRole[] = ['SERVER_ROLE_OWNER', 'SERVER_ROLE_ADMIN', 'SERVER_ROLE_MODERATOR', 'SERVER_ROLE_USER'];

export interface MemberRecord {
  role: ServerRole;
  joinedAt: number;
  tag: string;
  canUseGlobalVoice: boolean;
  canUseGroupVoice: boolean;
  moderatorScopeAllChannels: boolean;
  moderatorScopeChannelIds: string[];
  /** Muted in voice for everyone. */
  voiceMuted: boolean;
}

export type ServerVisibility = 'PUBLIC' | 'PRIVATE';

export interface ServerRecord {
  id: string;
  name: string;
  description: string;
  ownerId: string;
  /** IANA zone name. */
  timezone: string;
  createdAt: number;
  /** Object-store file names ("icons/<server>/<name>.webp"); "" when none. */
  icon: string;
  cover: string;
  /** The sprite picture; null while an uploaded icon stands instead. */
  iconSprite: { iconId: string; iconColor: string } | null;
  tags: string[];
  visibility: ServerVisibility;
  /** The server's handle, shown after "@"; "" when none. */
  vornid: string;
  preferredLocale: string;
  members: Map<string, MemberRecord>;
  bannedIds: Set<string>;
}

export type ChannelType = 'CHANNEL' | 'ROOM' | 'DM' | 'GROUP_DM' | 'ANNOUNCEMENT' | 'GROUP_VOICE';

export interface ChannelRecord {
  id: string;
  /** "0" for a direct conversation. */
  serverId: string;
  /** The parent channel of a room, else "0". */
  parentId: string;
  name: string;
  type: ChannelType;
  /** The users of a direct conversation. */
  recipientIds: string[];
  createdAt: number;
  updatedAt: number;
  description?: string;
  /** A picture of the images sprite. */
  iconId?: string;
  /** Set on a password-locked channel: the scrypt hash of its password. */
  passwordHash?: string;
  /** For adults only. */
  adultOnly?: boolean;
}

/** Why a user may not read a channel, in the REST API's terms. */
export type ChannelRefusal = 'PERMISSION_DENIED' | 'FAILED_PRECONDITION';

export function newMember(role: ServerRole, joinedAt: number): MemberRecord {
  return {
    role,
    joinedAt,
    tag: '',
    canUseGlobalVoice: false,
    canUseGroupVoice: false,
    moderatorScopeAllChannels: false,
    moderatorScopeChannelIds: [],
    voiceMuted: false,
  };
}

export interface AttachmentRecord {
  id: string;
  contentType: string;
  sizeBytes: number;
  width: number;
  height: number;
  animated: boolean;
}

export interface MessageRecord {
  id: string;
  channelId: string;
  serverId: string;
  authorId: string;
  content: string;
  createdAt: number;
  mentionIds: string[];
  mentionEveryone: boolean;
  attachment?: AttachmentRecord;
  /** The sender's nonce of the send request; echoed so the sender's own client can tie its pending copy to it. */
  nonce?: string;
  /** Time of the last edit; absent when never edited. */
  editedAt?: number;
}

export interface BlockRecord {
  blockedId: string;
  createdAt: number;
}

/** A ban of a user from a server; the user stays in the server's `bannedIds` as long as it stands. */
export interface BanRecord {
  userId: string;
  /** The role the user had when banned; undefined when they were not a member then. */
  roleAtBan?: ServerRole;
  bannedBy: string;
  bannedAt: number;
  reason: string;
}

export interface ServerEventRecord {
  id: string;
  serverId: string;
  name: string;
  description: string;
  startsAt: number;
  endsAt: number;
  createdBy: string;
  createdAt: number;
  updatedAt: number;
}

/** Scope types of notification settings: protocol names and numbers. */
export const NOTIFICATION_SCOPE_TYPES: Readonly<Record<string, number>> = {
  NOTIFICATION_SCOPE_TYPE_GLOBAL: 1,
  NOTIFICATION_SCOPE_TYPE_SERVER: 2,
  NOTIFICATION_SCOPE_TYPE_DM: 3,
  NOTIFICATION_SCOPE_TYPE_VORN: 4,
  NOTIFICATION_SCOPE_TYPE_VOICE_JOIN_LEAVE: 5,
};

export interface NotificationSettingRecord {
  scopeType: number;
  scopeId: string;
  muted: boolean;
  desktop: boolean;
  sound: boolean;
}

export type JoinRequestStatus = 'PENDING' | 'APPROVED' | 'REJECTED' | 'WITHDRAWN';

/** A user's request to join a private server. */
export interface JoinRequestRecord {
  id: string;
  serverId: string;
  userId: string;
  createdAt: number;
  status: JoinRequestStatus;
}

/** A stored file of the object store (avatars for now). */
export interface StoredObject {
  contentType: string;
  bytes: Buffer;
}

export function compareIds(a: string, b: string): number {
  const x = BigInt(a);
  const y = BigInt(b);
  return x < y ? -1 : x > y ? 1 : 0;
}

export class Community {
  readonly servers = new Map<string, ServerRecord>();
  readonly channels = new Map<string, ChannelRecord>();
  /** Each channel's messages, oldest first. */
  private readonly messagesByChannel = new Map<string, MessageRecord[]>();
  /** Blocks made by each user. */
  readonly blocksBy = new Map<string, BlockRecord[]>();
  readonly events = new Map<string, ServerEventRecord>();
  /** Each server's bans by user id. */
  readonly bansByServer = new Map<string, Map<string, BanRecord>>();
  /** Each user's settings by "<scope type>:<scope id>". */
  readonly notificationSettings = new Map<string, Map<string, NotificationSettingRecord>>();
  /** Join requests by id, every status kept: a user's newest one is their request status. */
  readonly joinRequests = new Map<string, JoinRequestRecord>();
  /** Object-store files by key, such as "avatars/<user id>/<name>". */
  readonly objects = new Map<string, StoredObject>();
  /** The locked channels each user has given the password of. */
  readonly unlockedBy = new Map<string, Set<string>>();
  /** Users whose age of 18 or more is confirmed: only they may read adult-only channels. */
  readonly ageConfirmed = new Set<string>();
  /** The highest message id given so far: new messages are numbered above it. */
  private highestMessageId = 0n;

  reset(): void {
    this.servers.clear();
    this.channels.clear();
    this.messagesByChannel.clear();
    this.blocksBy.clear();
    this.events.clear();
    this.bansByServer.clear();
    this.notificationSettings.clear();
    this.objects.clear();
    this.joinRequests.clear();
    this.unlockedBy.clear();
    this.ageConfirmed.clear();
    this.highestMessageId = 0n;
  }

  addMessage(message: MessageRecord): void {
    const list = this.messagesByChannel.get(message.channelId) ?? [];
    const last = list[list.length - 1];
    list.push(message);
    // New messages take rising ids: only one put among older ones needs the list sorted again.
    if (last && compareIds(message.id, last.id) < 0) list.sort((a, b) => compareIds(a.id, b.id));
    this.messagesByChannel.set(message.channelId, list);
    if (BigInt(message.id) > this.highestMessageId) this.highestMessageId = BigInt(message.id);
  }

  /** An id above every message id so far, so a channel's newest message has its highest id. */
  newMessageId(): string {
    this.highestMessageId += 1n;
    return String(this.highestMessageId);
  }

  findMessage(channelId: string, messageId: string): MessageRecord | undefined {
    return this.messagesOf(channelId).find((message) => message.id === messageId);
  }

  removeMessage(message: MessageRecord): void {
    const list = this.messagesOf(message.channelId).filter((kept) => kept !== message);
    this.messagesByChannel.set(message.channelId, list);
  }

  /** A channel's messages, oldest first. */
  messagesOf(channelId: string): readonly MessageRecord[] {
    return this.messagesByChannel.get(channelId) ?? [];
  }

  isMember(serverId: string, userId: string): boolean {
    return this.servers.get(serverId)?.members.has(userId) ?? false;
  }

  /** Whether the user may read the channel: a member of its server, or one of the conversation's users. */
  canRead(channel: ChannelRecord, userId: string): boolean {
    return channel.serverId === '0' ? channel.recipientIds.includes(userId) : this.isMember(channel.serverId, userId);
  }

  /** The channel whose lock and age limit a channel takes: a room's parent, else the channel itself. */
  lockHolder(channel: ChannelRecord): ChannelRecord {
    return channel.type === 'ROOM' ? (this.channels.get(channel.parentId) ?? channel) : channel;
  }

  /** Why the user may not read the channel now; undefined when they may. */
  readRefusal(channel: ChannelRecord, userId: string): ChannelRefusal | undefined {
    if (!this.canRead(channel, userId)) return 'PERMISSION_DENIED';
    const holder = this.lockHolder(channel);
    if (holder.adultOnly && !this.ageConfirmed.has(userId)) return 'PERMISSION_DENIED';
    if (holder.passwordHash && !this.unlockedBy.get(userId)?.has(holder.id)) return 'FAILED_PRECONDITION';
    return undefined;
  }

  unlock(userId: string, channelId: string): void {
    const unlocked = this.unlockedBy.get(userId) ?? new Set<string>();
    unlocked.add(channelId);
    this.unlockedBy.set(userId, unlocked);
  }

  /** A server's top-level channels in list order, and each one's rooms. */
  channelsOf(serverId: string): ChannelRecord[] {
    return [...this.channels.values()].filter((channel) => channel.serverId === serverId);
  }

  /** Everyone who may read the channel. */
  readersOf(channel: ChannelRecord): string[] {
    return channel.serverId === '0' ? [...channel.recipientIds] : [...(this.servers.get(channel.serverId)?.members.keys() ?? [])];
  }

  hasBlocked(userId: string, otherId: string): boolean {
    return this.blocksBy.get(userId)?.some((block) => block.blockedId === otherId) ?? false;
  }

  directConversationsOf(userId: string): ChannelRecord[] {
    return [...this.channels.values()].filter((channel) => channel.serverId === '0' && channel.recipientIds.includes(userId));
  }

  settingsOf(userId: string): Map<string, NotificationSettingRecord> {
    let settings = this.notificationSettings.get(userId);
    if (!settings) {
      settings = new Map();
      this.notificationSettings.set(userId, settings);
    }
    return settings;
  }
}
