import { enumCodec, enumeration, flag, int64, list, nested, optionalText, recordCodec, text, type RecordOf } from './codec';
import { MessagePreview } from './messages';
import { User } from './users';

/** Channel types the messaging codec knows; a group-voice channel (5) reads as UNRECOGNIZED. */
export const CodecChannelType = {
  CHANNEL: 0,
  ROOM: 1,
  DM: 2,
  GROUP_DM: 3,
  ANNOUNCEMENT: 4,
  UNRECOGNIZED: -1,
} as const;
const channelType = enumCodec(CodecChannelType);
export const channelTypeFromJSON = channelType.fromJSON;
export const channelTypeToJSON = channelType.toJSON;

const channelFields = {
  id: int64(),
  serverId: int64(),
  parentId: int64(),
  name: text(),
  type: enumeration(channelType),
  createdAt: int64(),
  updatedAt: int64(),
  recipients: list(User),
  lastMessageId: int64(),
  lastMessageAt: int64(),
  lastMessagePreview: nested(MessagePreview),
  icon: optionalText(),
};
/** A messaging channel: direct conversations and personal-state deltas. */
export type Channel = RecordOf<typeof channelFields>;
export const Channel = recordCodec('Channel', channelFields);

const openDmChannelResponseFields = {
  channel: nested(Channel),
  /** The channel was made by this request. */
  created: flag(),
};
export type OpenDmChannelResponse = RecordOf<typeof openDmChannelResponseFields>;
export const OpenDmChannelResponse = recordCodec('OpenDmChannelResponse', openDmChannelResponseFields);

const listDmChannelsResponseFields = { channels: list(Channel) };
export type ListDmChannelsResponse = RecordOf<typeof listDmChannelsResponseFields>;
export const ListDmChannelsResponse = recordCodec('ListDmChannelsResponse', listDmChannelsResponseFields);
