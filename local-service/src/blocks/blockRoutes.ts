import type { Clock } from '../clock';
import { apiError, GrpcCode } from '../api/apiErrors';
import type { Community } from '../community/community';
import type { PathRoutes } from '../api/pathRoutes';
import { RecordWriter } from '../api/recordJson';
import { invalidArgument, isDecimalId, notFound } from '../api/requestValues';
import { withUser, type SessionContext } from '../api/signedInUser';
import { emptyReply } from '../http/reply';
import { personalChannel } from '../realtime/channels';
import type { RealtimeHub } from '../realtime/hub';

export const MAX_BLOCKS = 1000;

export interface BlockContext extends SessionContext {
  community: Community;
  realtime: RealtimeHub;
  clock: Clock;
}

/** Blocking and unblocking; the blocker's other devices learn of it on the personal stream. */
export function addBlockRoutes(routes: PathRoutes, ctx: BlockContext): void {
  const { community, realtime, users, clock } = ctx;
  const writer = new RecordWriter(users);

  routes.add(
    'PUT',
    '/api/users/@me/blocks/{userId}',
    withUser(ctx, (user, _req, { userId }) => {
      if (!isDecimalId(userId)) return invalidArgument('user id must be a decimal id');
      if (userId === user.id) return invalidArgument('a user cannot block themselves');
      if (!users.get(userId)) return notFound('user not found');
      const blocks = community.blocksBy.get(user.id) ?? [];
      if (blocks.some((block) => block.blockedId === userId)) return emptyReply();
      if (blocks.length >= MAX_BLOCKS) return apiError(429, GrpcCode.RESOURCE_EXHAUSTED, `at most ${MAX_BLOCKS} users can be blocked`);
      const createdAt = clock.now();
      community.blocksBy.set(user.id, [...blocks, { blockedId: userId, createdAt }]);
      realtime.publishDispatch('personal', user.id, personalChannel(user.id), { user_block_created: writer.block(userId, createdAt) });
      return emptyReply();
    }),
  );

  routes.add(
    'DELETE',
    '/api/users/@me/blocks/{userId}',
    withUser(ctx, (user, _req, { userId }) => {
      if (!isDecimalId(userId)) return invalidArgument('user id must be a decimal id');
      const blocks = community.blocksBy.get(user.id) ?? [];
      if (!blocks.some((block) => block.blockedId === userId)) return emptyReply();
      community.blocksBy.set(user.id, blocks.filter((block) => block.blockedId !== userId));
      realtime.publishDispatch('personal', user.id, personalChannel(user.id), { user_block_deleted: { user_id: userId } });
      return emptyReply();
    }),
  );
}
