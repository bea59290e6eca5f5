import { int64, list, recordCodec, text, type RecordOf } from './codec';

const serverEventFields = {
  id: int64(),
  serverId: int64(),
  name: text(),
  description: text(),
  /** Milliseconds since the Unix epoch, like every time here. */
  startsAt: int64(),
  endsAt: int64(),
  /** The creator's user id. */
  createdBy: int64(),
  createdAt: int64(),
  updatedAt: int64(),
};
/** A scheduled event of a server. */
export type ServerEvent = RecordOf<typeof serverEventFields>;
export const ServerEvent = recordCodec('ServerEvent', serverEventFields);

const listServerEventsResponseFields = { events: list(ServerEvent) };
export type ListServerEventsResponse = RecordOf<typeof listServerEventsResponseFields>;
export const ListServerEventsResponse = recordCodec('ListServerEventsResponse', listServerEventsResponseFields);
