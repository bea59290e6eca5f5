import { emptyReply, jsonReply, type Reply } from '../http/reply';
import { SERVER_ROLES, type MemberRecord, type ServerRecord, type ServerRole } from './community';
import type { PathRoutes } from '../api/pathRoutes';
import { forMember } from '../api/serverRoutes';
import { BadRequest, invalidArgument, isDecimalId, jsonObjectBody, notFound, permissionDenied } from '../api/requestValues';
import { withUser } from '../api/signedInUser';
import { optionalFlag, optionalIds, optionalText } from './bodyValues';
import type { CommunityContext } from './communityContext';
import { CommunityNews } from './communityNews';
import { hasPermission, memberJson, outranks, PERMISSION, rankAtLeast } from './serverJson';

const TAG_MAX_LENGTH = 32;

/** Who may act on whom: the change's permission, and strictly higher rank. */
type MayAct = (actor: MemberRecord, target: MemberRecord, body: Record<string, unknown>, self: boolean) => boolean;
const onLowerRank = (needs: number): MayAct => (actor, target) => hasPermission(actor, needs) && outranks(actor.role, target.role);

/** A role given as its number (1 owner … 4 user) or its name. */
function roleValue(value: unknown): ServerRole {
  if (typeof value === 'number' && Number.isInteger(value) && value >= 1 && value <= SERVER_ROLES.length) return SERVER_ROLES[value - 1];
  if (typeof value === 'string' && (SERVER_ROLES as readonly string[]).includes(value)) return value as ServerRole;
  throw new BadRequest('role must be a server role');
}

interface MemberChange {
  mayAct: MayAct;
  /** Changes the member; a BadRequest or an answered Reply refuses. */
  apply: (member: MemberRecord, body: Record<string, unknown>, actor: MemberRecord) => Reply | undefined;
}

/** The member list and the changes managers make to members, each told to the server's members. */
export function addMemberRoutes(routes: PathRoutes, ctx: CommunityContext): void {
  const { community, users, realtime } = ctx;
  const news = new CommunityNews(realtime);

  routes.add(
    'GET',
    '/api/v1/servers/{serverId}/members',
    withUser(ctx, (user, _req, { serverId }) =>
      forMember(community, serverId, user, (server) =>
        jsonReply(200, { members: [...server.members].map(([userId, member]) => memberJson(users, userId, member)) }),
      ),
    ),
  );

  /** The target member of the path, when the actor may act on them. */
  const onMember = (mayAct: MayAct, handle: (server: ServerRecord, targetId: string, target: MemberRecord, actor: MemberRecord, body: Record<string, unknown>) => Reply, withBody = true) =>
    withUser(ctx, (user, req, { serverId, userId }) =>
      forMember(community, serverId, user, (server) => {
        if (!isDecimalId(userId)) return invalidArgument('user id must be a decimal id');
        const target = server.members.get(userId);
        if (!target) return notFound('member not found');
        const actor = server.members.get(user.id)!;
        const body = withBody ? jsonObjectBody(req) : {};
        if (!mayAct(actor, target, body, userId === user.id)) return permissionDenied('you may not change this member this way');
        return handle(server, userId, target, actor, body);
      }),
    );

  /** Granting a voice right needs the same rank or higher; taking it away a strictly higher one. */
  const mayChangeGrants: MayAct = (actor, target, body) => {
    if (!hasPermission(actor, PERMISSION.ManageVoiceGrants)) return false;
    const changed = (
      [
        ['can_use_global_voice', target.canUseGlobalVoice],
        ['can_use_group_voice', target.canUseGroupVoice],
      ] as const
    ).filter(([name, now]) => optionalFlag(body, name) !== undefined && optionalFlag(body, name) !== now);
    if (changed.length === 0) return rankAtLeast(actor.role, target.role);
    return changed.every(([, now]) => (now ? outranks(actor.role, target.role) : rankAtLeast(actor.role, target.role)));
  };

  const changes: Record<string, MemberChange> = {
    role: {
      mayAct: onLowerRank(PERMISSION.ManageRoles),
      apply: (member, body, actor) => {
        const role = roleValue(body.role);
        if (role === 'SERVER_ROLE_OWNER' || !outranks(actor.role, role)) return permissionDenied('the new role must rank below yours');
        member.role = role;
        return undefined;
      },
    },
    'voice-grants': {
      mayAct: mayChangeGrants,
      apply: (member, body) => {
        member.canUseGlobalVoice = optionalFlag(body, 'can_use_global_voice') ?? member.canUseGlobalVoice;
        member.canUseGroupVoice = optionalFlag(body, 'can_use_group_voice') ?? member.canUseGroupVoice;
        return undefined;
      },
    },
    'moderator-scope': {
      mayAct: onLowerRank(PERMISSION.ManageRoles),
      apply: (member, body) => {
        const all = optionalFlag(body, 'all_channels') ?? false;
        member.moderatorScopeAllChannels = all;
        member.moderatorScopeChannelIds = all ? [] : (optionalIds(body, 'channel_ids') ?? []);
        return undefined;
      },
    },
    tag: {
      // Everyone sets their own tag.
      mayAct: (actor, target, body, self) => self || onLowerRank(PERMISSION.ManageTags)(actor, target, body, self),
      apply: (member, body) => {
        member.tag = (optionalText(body, 'tag', TAG_MAX_LENGTH) ?? '').trim();
        return undefined;
      },
    },
  };

  for (const [name, change] of Object.entries(changes)) {
    routes.add(
      'PATCH',
      `/api/v1/servers/{serverId}/members/{userId}/${name}`,
      onMember(change.mayAct, (server, targetId, target, actor, body) => {
        // Changed on a copy, so a refused value changes nothing.
        const changed = { ...target, moderatorScopeChannelIds: [...target.moderatorScopeChannelIds] };
        const refusal = change.apply(changed, body, actor);
        if (refusal) return refusal;
        server.members.set(targetId, changed);
        news.memberUpdated(server.id, targetId, changed);
        return jsonReply(200, memberJson(users, targetId, changed));
      }),
    );
  }

  routes.add(
    'DELETE',
    '/api/v1/servers/{serverId}/members/{userId}',
    onMember(
      onLowerRank(PERMISSION.KickMember),
      (server, targetId) => {
        server.members.delete(targetId);
        news.memberRemoved(server.id, targetId);
        return emptyReply();
      },
      false,
    ),
  );
}
