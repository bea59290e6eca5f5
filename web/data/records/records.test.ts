import { describe, expect, it } from 'vitest';
import { camelizeKeys } from '../helpers/keyCase';
import { AttachmentDownloadUrlResponse, CreateAttachmentUploadResponse, ListChannelAttachmentsResponse } from './attachments';
import { Channel, ListDmChannelsResponse } from './channels';
import { UNRECOGNIZED } from './codec';
import { GlobalVoiceSession, ListActiveGlobalVoiceSessionsResponse, StartGlobalVoiceSessionResponse } from './globalVoice';
import { ChatMessage, ListMessagesResponse } from './messages';
import { ListNotificationSettingsResponse, NotificationSetting, UpdateNotificationSettingResponse } from './notificationSettings';
import { ListServerEventsResponse, ServerEvent } from './serverEvents';
import { serverRoleFromJSON } from './serverRoles';
import { ListBlocksResponse, SearchUsersResponse, User } from './users';
import { VoiceParticipant, VoicePresenceResponse } from './voicePresence';

const alice = { id: '1000000000000000001', username: 'alice', display_name: 'Alice', email: 'alice@vorn.example' };
const aliceRecord = { id: '1000000000000000001', username: 'alice', displayName: 'Alice', email: 'alice@vorn.example' };

interface Family {
  name: string;
  codec: { fromJSON(value: unknown): unknown; toJSON(record: never): Record<string, unknown> };
  reply: object;
  record: object;
}

// Each family: a reply as the REST API sends it (snake_case) and the record it reads as.
// The camelCase form of the same reply must read the same.
const families: Family[] = [
  {
    name: 'users and blocks',
    codec: ListBlocksResponse,
    reply: { blocks: [{ user: { id: 7, username: 'bob', display_name: null, avatar: '' }, created_at: 1700000000000 }] },
    record: { blocks: [{ user: { id: '7', username: 'bob', avatar: '' }, createdAt: '1700000000000' }] },
  },
  {
    name: 'messages',
    codec: ListMessagesResponse,
    reply: {
      messages: [
        {
          id: 123,
          server_id: '0',
          channel_id: '2000000000000000001',
          author: alice,
          content: 'hi @everyone',
          created_at: '1700000000000',
          mention_everyone: 'false',
          mentions: [alice],
          attachment: { id: '5', content_type: 'image/png', size_bytes: 2048, width: '640', height: 480, animated: 0 },
          message_reference: { type: 'MESSAGE_REFERENCE_TYPE_FORWARD', message_id: '9' },
          type: 'SYSTEM_GROUP_RENAMED',
        },
        { id: '124', type: 'MESSAGE_TYPE_SYSTEM_GROUP_RENAMED', nonce: 42 },
      ],
      has_more_before: 1,
    },
    record: {
      messages: [
        {
          id: '123',
          serverId: '0',
          channelId: '2000000000000000001',
          author: aliceRecord,
          content: 'hi @everyone',
          createdAt: '1700000000000',
          editedAt: '0',
          nonce: '',
          deletedAt: '0',
          messageReference: { type: 1, messageId: '9', channelId: '0', serverId: '0' },
          mentionEveryone: true,
          mentions: [aliceRecord],
          attachment: { id: '5', contentType: 'image/png', sizeBytes: '2048', width: 640, height: 480, animated: false },
          type: 4,
        },
        {
          id: '124',
          serverId: '0',
          channelId: '0',
          content: '',
          createdAt: '0',
          editedAt: '0',
          nonce: '42',
          deletedAt: '0',
          mentionEveryone: false,
          mentions: [],
          type: UNRECOGNIZED,
        },
      ],
      hasMoreBefore: true,
      hasMoreAfter: false,
    },
  },
  {
    name: 'direct-message channels',
    codec: ListDmChannelsResponse,
    reply: {
      channels: [
        {
          id: '31',
          type: 'DM',
          recipients: [alice],
          last_message_at: 1700000000001,
          last_message_preview: { author_id: 1, snippet: 'hi', has_attachment: true },
        },
        { id: '32', type: 5, recipients: 'nobody', icon: null },
      ],
    },
    record: {
      channels: [
        {
          ...Channel.create({ id: '31', type: 2, recipients: [aliceRecord], lastMessageAt: '1700000000001' }),
          lastMessagePreview: { authorId: '1', snippet: 'hi', hasAttachment: true, type: 0 },
        },
        Channel.create({ id: '32', type: UNRECOGNIZED }),
      ],
    },
  },
  {
    name: 'attachments',
    codec: ListChannelAttachmentsResponse,
    reply: {
      items: [{ attachment: { id: 5 }, message_id: '6', author: { id: 1 }, created_at: 2, download_url: 'http://x/5', expires_at: 3 }],
      has_more: true,
    },
    record: {
      items: [
        {
          attachment: { id: '5', contentType: '', sizeBytes: '0', width: 0, height: 0, animated: false },
          messageId: '6',
          author: { id: '1', username: '' },
          createdAt: '2',
          downloadUrl: 'http://x/5',
          expiresAt: '3',
        },
      ],
      hasMore: true,
    },
  },
  {
    name: 'server events',
    codec: ListServerEventsResponse,
    reply: { events: [{ id: '8', server_id: '3', name: 'Raid', starts_at: 1700000000000, ends_at: '1700003600000', created_by: 1 }] },
    record: {
      events: [
        ServerEvent.create({ id: '8', serverId: '3', name: 'Raid', startsAt: '1700000000000', endsAt: '1700003600000', createdBy: '1' }),
      ],
    },
  },
  {
    name: 'voice presence',
    codec: VoicePresenceResponse,
    reply: {
      channels: [{ channel_id: 40, participants: [{ user_id: '1', username: 'alice', avatar: '', self_mute: 'yes' }] }],
    },
    record: {
      channels: [{ channelId: '40', participants: [{ userId: '1', username: 'alice', avatar: '', selfMute: true, selfDeaf: false }] }],
    },
  },
  {
    name: 'global voice',
    codec: ListActiveGlobalVoiceSessionsResponse,
    reply: { sessions: [{ id: 1, server_id: 3, broadcaster_user_id: '2', started_at: 5 }] },
    record: {
      sessions: [{ id: '1', serverId: '3', broadcasterUserId: '2', broadcasterChannelId: '0', startedAt: '5' }],
    },
  },
  {
    name: 'notification settings',
    codec: ListNotificationSettingsResponse,
    reply: {
      settings: [
        { scope_type: 'NOTIFICATION_SCOPE_TYPE_DM', scope_id: '31', muted: true, desktop: true, sound: false },
        { scope_type: 'DM', scope_id: 4 },
      ],
    },
    record: {
      settings: [
        { scopeType: 3, scopeId: '31', muted: true, desktop: true, sound: false },
        { scopeType: UNRECOGNIZED, scopeId: '4', muted: false, desktop: false, sound: false },
      ],
    },
  },
];

describe.each(families)('$name', ({ codec, reply, record }) => {
  it('reads the snake_case reply', () => {
    expect(codec.fromJSON(reply)).toEqual(record);
  });

  it('reads the camelCase form alike', () => {
    expect(codec.fromJSON(camelizeKeys(reply))).toEqual(record);
  });

  it('writes back camelCase keys that read as the same record', () => {
    expect(codec.fromJSON(codec.toJSON(codec.fromJSON(reply) as never))).toEqual(record);
  });
});

describe('the codec convention', () => {
  it('takes the camelCase key first and falls back to snake_case when it is null', () => {
    expect(User.fromJSON({ displayName: 'camel', display_name: 'snake' }).displayName).toBe('camel');
    expect(User.fromJSON({ displayName: null, display_name: 'snake' }).displayName).toBe('snake');
    expect(VoiceParticipant.fromJSON({ user_id: '1' })).not.toHaveProperty('displayName');
  });

  it('reads a list or a map only from the key that holds one', () => {
    expect(ListMessagesResponse.fromJSON({ messages: 'x', has_more_after: true })).toEqual({
      messages: [],
      hasMoreBefore: false,
      hasMoreAfter: true,
    });
    expect(CreateAttachmentUploadResponse.fromJSON({ uploadFormFields: 'x', upload_form_fields: { key: 5, n: ['a', 'b'] } }).uploadFormFields).toEqual({
      key: '5',
      n: 'a,b',
    });
    expect(CreateAttachmentUploadResponse.fromJSON({ upload_form_fields: ['a', 'b'] }).uploadFormFields).toEqual({ 0: 'a', 1: 'b' });
  });

  it('fails on a missing record except one made only of lists', () => {
    expect(() => User.fromJSON(null)).toThrow(TypeError);
    expect(() => ChatMessage.fromJSON(undefined)).toThrow(TypeError);
    expect(() => ListMessagesResponse.fromJSON({ messages: [null] })).toThrow(TypeError);
    expect(SearchUsersResponse.fromJSON(null)).toEqual({ users: [] });
    expect(ListNotificationSettingsResponse.fromJSON(undefined)).toEqual({ settings: [] });
    expect(AttachmentDownloadUrlResponse.fromJSON(5)).toEqual({ url: '', expiresAt: '0' });
  });

  it('keeps an id sent as text exact and writes only what is not default', () => {
    expect(ChatMessage.fromJSON({ id: '18446744073709551615' }).id).toBe('18446744073709551615');
    expect(User.toJSON(User.create({ id: '0', username: '', email: '' }))).toEqual({ email: '' });
    expect(NotificationSetting.toJSON(NotificationSetting.create({ scopeType: 3, scopeId: '9', muted: true }))).toEqual({
      scopeType: 'NOTIFICATION_SCOPE_TYPE_DM',
      scopeId: '9',
      muted: true,
    });
    expect(NotificationSetting.toJSON(NotificationSetting.create({ scopeType: 9 }))).toEqual({ scopeType: 'UNRECOGNIZED' });
  });

  it('rebuilds a partial record with its defaults and nested partial records', () => {
    expect(UpdateNotificationSettingResponse.fromJSON({ setting: null })).toEqual({});
    expect(StartGlobalVoiceSessionResponse.create({ session: { id: '4' } })).toEqual({
      session: GlobalVoiceSession.create({ id: '4' }),
    });
    expect(CreateAttachmentUploadResponse.fromPartial({ uploadFormFields: { a: 'x', b: null } }).uploadFormFields).toEqual({ a: 'x' });
  });

  it.each([
    ['SERVER_ROLE_ADMIN', 2],
    [4, 4],
    [7, UNRECOGNIZED],
    ['2', UNRECOGNIZED],
    ['ADMIN', UNRECOGNIZED],
  ])('reads the role %j as %i', (value, role) => {
    expect(serverRoleFromJSON(value)).toBe(role);
  });
});
