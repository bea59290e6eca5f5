import { member } from '../records/codec';
import { Channel } from '../records/channels';

// The replies of the two sync endpoints, read leniently: each field under its camelCase key
// (when not null) or its snake_case key; ids and versions as text, flags and counts also from text.

export interface SyncPage<D> {
  deltas: D[];
  /** Empty on the last page. */
  nextPageToken: string;
  /** The service cannot continue from the given version: start over from "0". */
  requiresFullSync: boolean;
  snapshotVersion: string;
}

export interface ServerInboxState {
  serverId: string;
  hasUnreadMentions: boolean;
}

export interface DmInboxState {
  channel?: Channel;
  unreadCount: number;
  unreadMentionCount: number;
  /** As sent; absent when not sent. */
  lastReadMessageId?: string;
}

export interface PersonalStateDelta {
  version: string;
  entityType: number;
  /** The server id or the direct channel id. */
  entityId: string;
  operation: number;
  serverInbox?: ServerInboxState;
  dmInbox?: DmInboxState;
}

export interface ChannelInboxState {
  hasUnreadMentions: boolean;
  lastReadMessageId?: string;
}

export interface ServerChannelInboxDelta {
  version: string;
  channelId: string;
  operation: number;
  state?: ChannelInboxState;
}

export type PersonalSyncPage = SyncPage<PersonalStateDelta>;
export type ServerChannelInboxSyncPage = SyncPage<ServerChannelInboxDelta> & { serverId: string };

type Json = Record<string, unknown>;

const objectOf = (value: unknown): Json => (value !== null && typeof value === 'object' ? (value as Json) : {});
const present = (value: unknown) => value !== null && value !== undefined;

/** Any present value as text, else "0". */
export const idText = (object: Json, name: string): string => {
  const value = member(object, name);
  return present(value) ? String(value) : '0';
};

const optionalText = (object: Json, name: string): string | undefined => {
  const value = member(object, name);
  return present(value) ? String(value) : undefined;
};

/** A boolean as sent, the text "true", else false. */
export const boolOr = (object: Json, name: string): boolean => {
  const value = member(object, name);
  return typeof value === 'boolean' ? value : value === 'true';
};

/** A number as sent, a non-empty text that reads as a finite number, else 0. */
export const numberOr = (object: Json, name: string): number => {
  const value = member(object, name);
  if (typeof value === 'number') return value;
  if (typeof value === 'string' && value.trim() !== '' && Number.isFinite(Number(value))) return Number(value);
  return 0;
};

/** A number as sent, the names of the enumeration's values 1 and 2, else UNSPECIFIED (0). */
const enumOr = (nameOfOne: string, nameOfTwo: string) => (object: Json, name: string): number => {
  const value = member(object, name);
  if (typeof value === 'number') return value;
  if (value === nameOfOne) return 1;
  if (value === nameOfTwo) return 2;
  return 0;
};

const operationOf = enumOr('PROJECTION_OPERATION_UPSERT', 'PROJECTION_OPERATION_DELETE');
const entityTypeOf = enumOr('PERSONAL_STATE_ENTITY_TYPE_SERVER_INBOX', 'PERSONAL_STATE_ENTITY_TYPE_DM_INBOX');

const deltasOf = <D>(object: Json, read: (value: unknown) => D): D[] => {
  const deltas = member(object, 'deltas');
  return Array.isArray(deltas) ? deltas.map(read) : [];
};

function pageOf<D>(object: Json, read: (value: unknown) => D): SyncPage<D> {
  return {
    deltas: deltasOf(object, read),
    nextPageToken: optionalText(object, 'nextPageToken') ?? '',
    requiresFullSync: boolOr(object, 'requiresFullSync'),
    snapshotVersion: idText(object, 'snapshotVersion'),
  };
}

/** The record under a key, read by `read`; undefined when the key is absent. */
const nestedOf = <T>(object: Json, name: string, read: (fields: Json) => T): T | undefined => {
  const value = member(object, name);
  return value === undefined ? undefined : read(objectOf(value));
};

const serverInboxOf = (fields: Json): ServerInboxState => ({
  serverId: idText(fields, 'serverId'),
  hasUnreadMentions: boolOr(fields, 'hasUnreadMentions'),
});

const dmInboxOf = (fields: Json): DmInboxState => {
  const channel = member(fields, 'channel');
  return {
    ...(channel !== undefined ? { channel: Channel.fromJSON(channel) } : {}),
    unreadCount: numberOr(fields, 'unreadCount'),
    unreadMentionCount: numberOr(fields, 'unreadMentionCount'),
    lastReadMessageId: optionalText(fields, 'lastReadMessageId'),
  };
};

const channelInboxOf = (fields: Json): ChannelInboxState => ({
  hasUnreadMentions: boolOr(fields, 'hasUnreadMentions'),
  lastReadMessageId: optionalText(fields, 'lastReadMessageId'),
});

export function personalStateDeltaFromJSON(value: unknown): PersonalStateDelta {
  const object = objectOf(value);
  // At most one payload: the server inbox when present, else the conversation's.
  const serverInbox = nestedOf(object, 'serverInbox', serverInboxOf);
  const dmInbox = serverInbox ? undefined : nestedOf(object, 'dmInbox', dmInboxOf);
  return {
    version: idText(object, 'version'),
    entityType: entityTypeOf(object, 'entityType'),
    entityId: idText(object, 'entityId'),
    operation: operationOf(object, 'operation'),
    ...(serverInbox ? { serverInbox } : {}),
    ...(dmInbox ? { dmInbox } : {}),
  };
}

export function serverChannelInboxDeltaFromJSON(value: unknown): ServerChannelInboxDelta {
  const object = objectOf(value);
  const state = nestedOf(object, 'state', channelInboxOf);
  return {
    version: idText(object, 'version'),
    channelId: idText(object, 'channelId'),
    operation: operationOf(object, 'operation'),
    ...(state ? { state } : {}),
  };
}

export const personalSyncPageFromJSON = (value: unknown): PersonalSyncPage => pageOf(objectOf(value), personalStateDeltaFromJSON);

export function serverChannelInboxSyncPageFromJSON(value: unknown): ServerChannelInboxSyncPage {
  const object = objectOf(value);
  return { serverId: idText(object, 'serverId'), ...pageOf(object, serverChannelInboxDeltaFromJSON) };
}
