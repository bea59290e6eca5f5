import { emptyReply, jsonReply, type Reply } from '../http/reply';
import type { BanRecord, ServerRecord } from './community';
import type { PathRoutes } from '../api/pathRoutes';
import { publicUserJson } from '../api/recordJson';
import { forMember } from '../api/serverRoutes';
import { invalidArgument, isDecimalId, notFound, permissionDenied } from '../api/requestValues';
import { withUser } from '../api/signedInUser';
import type { User } from '../api/users';
import type { CommunityContext } from './communityContext';
import { CommunityNews } from './communityNews';
import { hasPermission, outranks, PERMISSION } from './serverJson';

/** A server's bans: banning removes the member and keeps them out until the ban is lifted. */
export function addBanRoutes(routes: PathRoutes, ctx: CommunityContext): void {
  const { community, users, clock } = ctx;
  const news = new CommunityNews(ctx.realtime);
  const bansOf = (server: ServerRecord): Map<string, BanRecord> => {
    const bans = community.bansByServer.get(server.id) ?? new Map<string, BanRecord>();
    community.bansByServer.set(server.id, bans);
    return bans;
  };

  /** For members with the ban permission; the path's user id checked. */
  const banning = (handle: (server: ServerRecord, actor: User, userId: string) => Reply) =>
    withUser(ctx, (user, _req, { serverId, userId }) =>
      forMember(community, serverId, user, (server) => {
        if (!hasPermission(server.members.get(user.id), PERMISSION.BanMember)) return permissionDenied('bans need BanMember');
        if (userId !== undefined && !isDecimalId(userId)) return invalidArgument('user id must be a decimal id');
        return handle(server, user, userId ?? '');
      }),
    );

  routes.add(
    'GET',
    '/api/v1/servers/{serverId}/bans',
    banning((server) =>
      jsonReply(200, {
        bans: [...bansOf(server).values()].map((ban) => {
          const user = users.get(ban.userId);
          return {
            user: user ? publicUserJson(user) : { id: ban.userId, username: '' },
            ...(ban.roleAtBan && { role_at_ban: ban.roleAtBan }),
            banned_by: ban.bannedBy,
            banned_at: new Date(ban.bannedAt).toISOString(),
            reason: ban.reason,
          };
        }),
      }),
    ),
  );

  routes.add(
    'PUT',
    '/api/v1/servers/{serverId}/bans/{userId}',
    banning((server, actor, userId) => {
      if (userId === actor.id) return permissionDenied('you cannot ban yourself');
      if (!users.get(userId)) return notFound('user not found');
      const actorRole = server.members.get(actor.id)!.role;
      const target = server.members.get(userId);
      if (target && !outranks(actorRole, target.role)) return permissionDenied('you may ban only members ranked below you');
      if (!target && server.ownerId === userId) return permissionDenied('the owner cannot be banned');
      // A reason is the service's to keep; the client sends none.
      bansOf(server).set(userId, { userId, roleAtBan: target?.role, bannedBy: actor.id, bannedAt: clock.now(), reason: '' });
      server.bannedIds.add(userId);
      if (target) {
        server.members.delete(userId);
        news.memberRemoved(server.id, userId);
      }
      return emptyReply();
    }),
  );

  routes.add(
    'DELETE',
    '/api/v1/servers/{serverId}/bans/{userId}',
    banning((server, actor, userId) => {
      const ban = bansOf(server).get(userId);
      if (!ban) return notFound('this user is not banned');
      const actorRole = server.members.get(actor.id)!.role;
      if (ban.roleAtBan && !outranks(actorRole, ban.roleAtBan)) return permissionDenied('you may lift only bans of members ranked below you');
      bansOf(server).delete(userId);
      server.bannedIds.delete(userId);
      return emptyReply();
    }),
  );
}
