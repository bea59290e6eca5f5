import { describe, expect, it } from 'vitest';
import { camelizeKeys, toSnakeKey } from '../helpers/keyCase';
import { ServerEvent } from '../records/serverEvents';
import { DISPATCH_CASE_NAMES, DispatchEvent, GlobalVoiceLegacyEvent, type DispatchCase } from './dispatchEvent';

const user = { id: '1', username: 'alice', display_name: 'Alice' };
const userRecord = { id: '1', username: 'alice', displayName: 'Alice' };
const message = { id: '77', channel_id: '31', content: 'hi' };
const messageRecord = {
  id: '77',
  serverId: '0',
  channelId: '31',
  content: 'hi',
  createdAt: '0',
  editedAt: '0',
  nonce: '',
  deletedAt: '0',
  mentionEveryone: false,
  mentions: [],
  type: 0,
};
const session = { id: '5', server_id: '3', broadcaster_user_id: '1', broadcaster_channel_id: '40', started_at: '9' };
const sessionRecord = { id: '5', serverId: '3', broadcasterUserId: '1', broadcasterChannelId: '40', startedAt: '9' };

// Every case: its payload as the service sends it (snake_case) and the record it reads as.
const CASES: Record<DispatchCase, [payload: object, record: object]> = {
  messageCreated: [{ message }, { message: messageRecord }],
  messageUpdated: [{ message }, { message: messageRecord }],
  messageDeleted: [
    { message_id: 77, server_id: '3', channel_id: '31', deleted_at: '9' },
    { messageId: '77', serverId: '3', channelId: '31', deletedAt: '9' },
  ],
  personalStateSyncRequired: [{ anything: true }, {}],
  myJoinRequestChanged: [{ server_id: '3' }, { serverId: '3' }],
  serverChannelInboxSyncRequired: [{ server_id: 3 }, { serverId: '3' }],
  serverJoinRequestsChanged: [{ server_id: '3' }, { serverId: '3' }],
  serverMemberUpdated: [
    {
      server_id: '3',
      user_id: '1',
      role: 'SERVER_ROLE_MODERATOR',
      can_use_global_voice: true,
      tag: 'ops',
      moderator_scope_channel_ids: [40, '41'],
      voice_muted: 1,
    },
    {
      serverId: '3',
      userId: '1',
      role: 3,
      canUseGlobalVoice: true,
      canUseGroupVoice: false,
      tag: 'ops',
      moderatorScopeAllChannels: false,
      moderatorScopeChannelIds: ['40', '41'],
      voiceMuted: true,
    },
  ],
  userBlockCreated: [{ user, created_at: 12 }, { user: userRecord, createdAt: '12' }],
  userBlockDeleted: [{ user_id: '2' }, { userId: '2' }],
  serverStateSyncRequired: [{ server_id: '3' }, { serverId: '3' }],
  globalVoiceSessionStarted: [
    { session, broadcaster_username: 'alice', broadcaster_avatar: '' },
    { session: sessionRecord, broadcasterUsername: 'alice', broadcasterAvatar: '' },
  ],
  globalVoiceSessionEnded: [
    { session_id: '5', server_id: '3', end_reason: 'GLOBAL_VOICE_END_REASON_TIMEOUT' },
    { sessionId: '5', serverId: '3', broadcasterUserId: '0', endReason: 2 },
  ],
  serverEventCreated: [{ event: { id: '8', server_id: '3' } }, { event: ServerEvent.create({ id: '8', serverId: '3' }) }],
  serverEventUpdated: [{ event: { id: '8', updated_at: 10 } }, { event: ServerEvent.create({ id: '8', updatedAt: '10' }) }],
  serverEventDeleted: [{ server_id: '3', event_id: '8' }, { serverId: '3', eventId: '8' }],
  voiceParticipantJoined: [
    { server_id: '3', channel_id: '40', participant: { user_id: '1', username: 'alice', self_deaf: true } },
    {
      serverId: '3',
      channelId: '40',
      participant: { userId: '1', username: 'alice', selfMute: false, selfDeaf: true },
    },
  ],
  voiceParticipantLeft: [{ server_id: '3', channel_id: '40', user_id: '1' }, { serverId: '3', channelId: '40', userId: '1' }],
  voiceParticipantStateChanged: [
    { server_id: '3', channel_id: '40', user_id: '1', self_mute: true },
    { serverId: '3', channelId: '40', userId: '1', selfMute: true, selfDeaf: false },
  ],
  serverMemberRemoved: [
    { server_id: '3', user_id: '2', revoked_channel_ids: ['40'] },
    { serverId: '3', userId: '2', revokedChannelIds: ['40'] },
  ],
};

const envelope = { event_id: 'ev-1', occurred_at: 1700000000000, stream_type: 2, stream_id: '1', stream_version: 42 };
const envelopeRecord = { eventId: 'ev-1', occurredAt: '1700000000000', streamType: 2, streamId: '1', streamVersion: '42' };

describe.each(DISPATCH_CASE_NAMES)('%s', (name) => {
  const [payload, record] = CASES[name];
  const expected = { ...envelopeRecord, data: { case: name, value: record } };

  it('reads the snake_case publication', () => {
    expect(DispatchEvent.fromJSON({ ...envelope, [toSnakeKey(name)]: payload })).toEqual(expected);
  });

  it('reads the camelCase publication', () => {
    expect(DispatchEvent.fromJSON(camelizeKeys({ ...envelope, [toSnakeKey(name)]: payload }))).toEqual(expected);
  });

  it('writes a camelCase publication that reads back the same', () => {
    const written = DispatchEvent.toJSON(DispatchEvent.fromJSON({ ...envelope, [toSnakeKey(name)]: payload }));
    expect(written).toHaveProperty(name);
    expect(written.streamType).toBe('DISPATCH_STREAM_TYPE_PERSONAL');
    expect(DispatchEvent.fromJSON(written)).toEqual(expected);
  });
});

describe('the envelope', () => {
  it('takes the earlier case when two are present', () => {
    const event = DispatchEvent.fromJSON({ messageDeleted: { message_id: '1' }, messageCreated: { message } });
    expect(event.data?.case).toBe('messageCreated');
  });

  it('falls back to the snake_case case key when the camelCase one is null', () => {
    const event = DispatchEvent.fromJSON({ messageCreated: null, message_created: { message } });
    expect(event.data).toEqual({ case: 'messageCreated', value: { message: messageRecord } });
  });

  it.each([
    [2, 2],
    ['DISPATCH_STREAM_TYPE_PERSONAL', 2],
    ['PERSONAL', -1],
    ['2', -1],
  ])('reads the stream type %j as %i', (streamType, expected) => {
    expect(DispatchEvent.fromJSON({ stream_type: streamType }).streamType).toBe(expected);
  });

  it('leaves an unsent stream version and an unknown payload absent', () => {
    const event = DispatchEvent.fromJSON({ event_id: 'ev-2', somethingNew: {} });
    expect(event).toEqual({ eventId: 'ev-2', occurredAt: '0', streamType: 0, streamId: '0' });
    expect(DispatchEvent.toJSON(event)).toEqual({ eventId: 'ev-2' });
  });

  it('reads a case key holding no object as a payload of defaults', () => {
    expect(DispatchEvent.fromJSON({ user_block_deleted: 'x' }).data).toEqual({ case: 'userBlockDeleted', value: { userId: '0' } });
  });

  it('takes a partial payload only for a known case', () => {
    expect(DispatchEvent.fromPartial({ data: { case: 'userBlockDeleted', value: { userId: '4' } } }).data).toEqual({
      case: 'userBlockDeleted',
      value: { userId: '4' },
    });
    expect(DispatchEvent.fromPartial({ data: { case: 'nope', value: {} } } as never)).not.toHaveProperty('data');
  });
});

describe('the older global-voice publication', () => {
  it.each([
    [{ started: { session, broadcaster_username: 'alice' }, ended: { session_id: '5' } }, 'started'],
    [{ ended: { session_id: '5', server_id: '3' } }, 'ended'],
  ])('reads %j as %s', (data, name) => {
    expect(GlobalVoiceLegacyEvent.fromJSON(data).event?.case).toBe(name);
  });

  it('has no event without either key', () => {
    expect(GlobalVoiceLegacyEvent.fromJSON({ Started: {}, type: 'x' })).toEqual({});
  });
});
