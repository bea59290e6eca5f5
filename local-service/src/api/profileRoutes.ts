import { jsonReply } from '../http/reply';
import { dataUrlPicture, storePicture } from '../community/serverPictures';
import type { Community } from '../community/community';
import type { PathRoutes } from './pathRoutes';
import { publicUserJson, RecordWriter } from './recordJson';
import { BadRequest, invalidArgument, jsonObjectBody, pageLimit } from './requestValues';
import { withUser, type SessionContext } from './signedInUser';
import { userJson, type User } from './users';

// The display-name rules the clients check too.
const DISPLAY_NAME_MIN_LENGTH = 4;
const DISPLAY_NAME_MAX_LENGTH = 32;
const DISPLAY_NAME_PATTERN = /^[\p{L}\p{N} _.]+$/u;

const AVATAR_MAX_BYTES = 2 * 1024 * 1024;

const USER_SEARCH_LIMIT = 20;
const USER_SEARCH_MAX_LIMIT = 50;

function displayName(value: unknown): string {
  if (typeof value !== 'string') throw new BadRequest('display_name must be a string');
  if (value.length < DISPLAY_NAME_MIN_LENGTH || value.length > DISPLAY_NAME_MAX_LENGTH) {
    throw new BadRequest(`display_name must be ${DISPLAY_NAME_MIN_LENGTH} to ${DISPLAY_NAME_MAX_LENGTH} characters long`);
  }
  if (!DISPLAY_NAME_PATTERN.test(value)) throw new BadRequest('display_name may hold only letters, digits, spaces, "_" and "."');
  return value;
}

/** Profile changes, user search and the signed-in user's blocks. */
export function addProfileRoutes(routes: PathRoutes, ctx: SessionContext & { community: Community }): void {
  const writer = new RecordWriter(ctx.users);

  routes.add(
    'PATCH',
    '/api/users/@me',
    withUser(ctx, (user, req) => {
      const body = jsonObjectBody(req);
      if (!('display_name' in body) && !('avatar' in body)) return invalidArgument('nothing to update: send display_name or avatar');
      // Every value is checked before anything changes.
      const name = 'display_name' in body ? displayName(body.display_name) : undefined;
      const picture = 'avatar' in body ? dataUrlPicture(body.avatar, 'avatar', AVATAR_MAX_BYTES) : undefined;
      if (name !== undefined) user.displayName = name;
      if (picture) user.avatar = storePicture(ctx.community, 'avatars', user.id, picture);
      return jsonReply(200, userJson(user));
    }),
  );

  routes.add(
    'GET',
    '/api/users/search',
    withUser(ctx, (_user, req) => {
      const query = (req.query.get('query') ?? '').trim().toLowerCase();
      const limit = pageLimit(req, USER_SEARCH_LIMIT, USER_SEARCH_MAX_LIMIT);
      const matches = (candidate: User) =>
        query !== '' && (candidate.username.toLowerCase().includes(query) || candidate.displayName.toLowerCase().includes(query));
      return jsonReply(200, { users: ctx.users.all().filter(matches).slice(0, limit).map(publicUserJson) });
    }),
  );

  routes.add(
    'GET',
    '/api/users/@me/blocks',
    withUser(ctx, (user) => {
      const blocks = [...(ctx.community.blocksBy.get(user.id) ?? [])].sort((a, b) => b.createdAt - a.createdAt);
      return jsonReply(200, { blocks: blocks.map((block) => writer.block(block.blockedId, block.createdAt)) });
    }),
  );
}
