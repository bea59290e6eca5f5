import { int64, list, nested, optionalText, recordCodec, text, type RecordOf } from './codec';

const publicUserFields = {
  id: int64(),
  username: text(),
  displayName: optionalText(),
  /** File name of the avatar in the object store. */
  avatar: optionalText(),
};
/** A user as others see them (search results, blocks). */
export type PublicUser = RecordOf<typeof publicUserFields>;
export const PublicUser = recordCodec('PublicUser', publicUserFields);

const userFields = {
  id: int64(),
  username: text(),
  displayName: optionalText(),
  email: optionalText(),
  avatar: optionalText(),
};
/** The signed-in user, message authors, mentions, recipients and members. */
export type User = RecordOf<typeof userFields>;
export const User = recordCodec('User', userFields);

const searchUsersResponseFields = { users: list(PublicUser) };
export type SearchUsersResponse = RecordOf<typeof searchUsersResponseFields>;
export const SearchUsersResponse = recordCodec('SearchUsersResponse', searchUsersResponseFields);

const userBlockFields = {
  user: nested(PublicUser),
  /** When the block was made. */
  createdAt: int64(),
};
export type UserBlock = RecordOf<typeof userBlockFields>;
export const UserBlock = recordCodec('UserBlock', userBlockFields);

const listBlocksResponseFields = { blocks: list(UserBlock) };
export type ListBlocksResponse = RecordOf<typeof listBlocksResponseFields>;
export const ListBlocksResponse = recordCodec('ListBlocksResponse', listBlocksResponseFields);
