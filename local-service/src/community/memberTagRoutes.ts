import { jsonReply } from '../http/reply';
import { SERVER_ROLES } from '../api/community';
import type { PathRoutes } from '../api/pathRoutes';
import { forMember } from '../api/serverRoutes';
import { BadRequest, invalidArgument, isDecimalId, jsonObjectBody, notFound, permissionDenied } from '../api/requestValues';
import { withUser } from '../api/signedInUser';
import { optionalText } from './bodyValues';
import type { CommunityContext } from './communityContext';
import { CommunityNews } from './communityNews';
import { hasPermission, memberJson, PERMISSION } from './serverJson';

export const MEMBER_TAG_MAX_LENGTH = 32;

/**
 * PATCH a member's tag: every member may set their own; another member's needs ManageTags and a
 * rank above theirs. The tag is trimmed; a longer one is refused rather than cut.
 */
export function addMemberTagRoutes(routes: PathRoutes, ctx: CommunityContext): void {
  const { community, users } = ctx;
  const news = new CommunityNews(ctx.realtime);
  const rank = (role: (typeof SERVER_ROLES)[number]) => SERVER_ROLES.indexOf(role);

  routes.add(
    'PATCH',
    '/api/v1/servers/{serverId}/members/{userId}/tag',
    withUser(ctx, (user, req, { serverId, userId }) =>
      forMember(community, serverId, user, (server) => {
        if (!isDecimalId(userId)) return invalidArgument('user id must be a decimal id');
        const target = server.members.get(userId);
        if (!target) return notFound('member not found');
        const actor = server.members.get(user.id)!;
        if (userId !== user.id) {
          if (!hasPermission(actor, PERMISSION.ManageTags)) return permissionDenied('you may not change the tags of members');
          if (rank(actor.role) >= rank(target.role)) return permissionDenied('you may act only on members ranked below you');
        }
        const tag = (optionalText(jsonObjectBody(req), 'tag') ?? '').trim();
        if ([...tag].length > MEMBER_TAG_MAX_LENGTH) throw new BadRequest(`tag must be at most ${MEMBER_TAG_MAX_LENGTH} characters`);
        const changed = { ...target, tag };
        server.members.set(userId, changed);
        news.memberUpdated(server.id, userId, changed);
        return jsonReply(200, memberJson(users, userId, changed));
      }),
    ),
  );
}
