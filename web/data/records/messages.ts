import { Attachment } from './attachments';
import { enumCodec, enumeration, flag, int64, list, nested, recordCodec, text, type RecordOf } from './codec';
import { User } from './users';

export const MessageType = {
  MESSAGE_TYPE_DEFAULT: 0,
  SYSTEM_GROUP_MEMBER_ADDED: 1,
  SYSTEM_GROUP_MEMBER_REMOVED: 2,
  SYSTEM_GROUP_MEMBER_LEFT: 3,
  SYSTEM_GROUP_RENAMED: 4,
  SYSTEM_GROUP_AVATAR_CHANGED: 5,
  SYSTEM_GROUP_OWNER_CHANGED: 6,
  UNRECOGNIZED: -1,
} as const;
const messageType = enumCodec(MessageType);
export const messageTypeFromJSON = messageType.fromJSON;
export const messageTypeToJSON = messageType.toJSON;

export const MessageReferenceType = {
  MESSAGE_REFERENCE_TYPE_DEFAULT: 0,
  MESSAGE_REFERENCE_TYPE_FORWARD: 1,
  UNRECOGNIZED: -1,
} as const;
const messageReferenceType = enumCodec(MessageReferenceType);
export const messageReferenceTypeFromJSON = messageReferenceType.fromJSON;
export const messageReferenceTypeToJSON = messageReferenceType.toJSON;

const messageReferenceFields = {
  type: enumeration(messageReferenceType),
  messageId: int64(),
  channelId: int64(),
  serverId: int64(),
};
export type MessageReference = RecordOf<typeof messageReferenceFields>;
export const MessageReference = recordCodec('MessageReference', messageReferenceFields);

const chatMessageFields = {
  id: int64(),
  serverId: int64(),
  channelId: int64(),
  author: nested(User),
  content: text(),
  createdAt: int64(),
  /** "0" when never edited. */
  editedAt: int64(),
  /** The client's nonce of the send request. */
  nonce: text(),
  /** "0" when not deleted. */
  deletedAt: int64(),
  messageReference: nested(MessageReference),
  mentionEveryone: flag(),
  mentions: list(User),
  attachment: nested(Attachment),
  type: enumeration(messageType),
};
export type ChatMessage = RecordOf<typeof chatMessageFields>;
export const ChatMessage = recordCodec('ChatMessage', chatMessageFields);

const listMessagesResponseFields = {
  messages: list(ChatMessage),
  hasMoreBefore: flag(),
  hasMoreAfter: flag(),
};
export type ListMessagesResponse = RecordOf<typeof listMessagesResponseFields>;
export const ListMessagesResponse = recordCodec('ListMessagesResponse', listMessagesResponseFields);

const messagePreviewFields = {
  authorId: int64(),
  snippet: text(),
  hasAttachment: flag(),
  type: enumeration(messageType),
};
/** A channel's last-message preview. */
export type MessagePreview = RecordOf<typeof messagePreviewFields>;
export const MessagePreview = recordCodec('MessagePreview', messagePreviewFields);
