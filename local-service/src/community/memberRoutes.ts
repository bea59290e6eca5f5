import { emptyReply, jsonReply, type Reply } from '../http/reply';
import { SERVER_ROLES, type MemberRecord, type ServerRecord, type ServerRole } from '../api/community';
import type { PathRoutes } from '../api/pathRoutes';
import { forMember } from '../api/serverRoutes';
import { BadRequest, invalidArgument, isDecimalId, jsonObjectBody, notFound, permissionDenied } from '../api/requestValues';
import { withUser } from '../api/signedInUser';
import { optionalFlag, optionalIds, optionalText } from './bodyValues';
import type { CommunityContext } from './communityContext';
import { CommunityNews } from './communityNews';
import { hasPermission, memberJson, PERMISSION } from './serverJson';

const TAG_MAX_LENGTH = 32;

const rank = (role: ServerRole): number => SERVER_ROLES.indexOf(role);

/** A role given as its number (1 owner … 4 user) or its name. */
function roleValue(value: unknown): ServerRole {
  if (typeof value === 'number' && Number.isInteger(value) && value >= 1 && value <= SERVER_ROLES.length) return SERVER_ROLES[value - 1];
  if (typeof value === 'string' && (SERVER_ROLES as readonly string[]).includes(value)) return value as ServerRole;
  throw new BadRequest('role must be a server role');
}

interface MemberChange {
  /** The permission bit the actor needs. */
  needs: number;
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

  /** The target member of the path, when the actor may act on them with the given permission. */
  const onMember = (needs: number, handle: (server: ServerRecord, targetId: string, target: MemberRecord, actor: MemberRecord, body: () => Record<string, unknown>) => Reply) =>
    withUser(ctx, (user, req, { serverId, userId }) =>
      forMember(community, serverId, user, (server) => {
        if (!isDecimalId(userId)) return invalidArgument('user id must be a decimal id');
        const target = server.members.get(userId);
        if (!target) return notFound('member not found');
        const actor = server.members.get(user.id)!;
        if (!hasPermission(actor, needs)) return permissionDenied('you may not change members this way');
        if (rank(actor.role) >= rank(target.role)) return permissionDenied('you may act only on members ranked below you');
        return handle(server, userId, target, actor, () => jsonObjectBody(req));
      }),
    );

  const changes: Record<string, MemberChange> = {
    role: {
      needs: PERMISSION.ManageRoles,
      apply: (member, body, actor) => {
        const role = roleValue(body.role);
        if (role === 'SERVER_ROLE_OWNER' || rank(role) <= rank(actor.role)) return permissionDenied('the new role must rank below yours');
        member.role = role;
        return undefined;
      },
    },
    'voice-grants': {
      needs: PERMISSION.ManageVoiceGrants,
      apply: (member, body) => {
        member.canUseGlobalVoice = optionalFlag(body, 'can_use_global_voice') ?? member.canUseGlobalVoice;
        member.canUseGroupVoice = optionalFlag(body, 'can_use_group_voice') ?? member.canUseGroupVoice;
        return undefined;
      },
    },
    'moderator-scope': {
      needs: PERMISSION.ManageRoles,
      apply: (member, body) => {
        const all = optionalFlag(body, 'all_channels') ?? false;
        member.moderatorScopeAllChannels = all;
        member.moderatorScopeChannelIds = all ? [] : (optionalIds(body, 'channel_ids') ?? []);
        return undefined;
      },
    },
    tag: {
      needs: PERMISSION.ManageTags,
      apply: (member, body) => {
        member.tag = (optionalText(body, 'tag', TAG_MAX_LENGTH) ?? '').trim();
        return undefined;
      },
    },
    'voice-muted': {
      needs: PERMISSION.ManageVoiceGrants,
      apply: (member, body) => {
        const muted = optionalFlag(body, 'muted');
        if (muted === undefined) throw new BadRequest('muted must be true or false');
        member.voiceMuted = muted;
        return undefined;
      },
    },
  };

  for (const [name, change] of Object.entries(changes)) {
    routes.add(
      'PATCH',
      `/api/v1/servers/{serverId}/members/{userId}/${name}`,
      onMember(change.needs, (server, targetId, target, actor, body) => {
        // Changed on a copy, so a refused value changes nothing.
        const changed = { ...target, moderatorScopeChannelIds: [...target.moderatorScopeChannelIds] };
        const refusal = change.apply(changed, body(), actor);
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
    onMember(PERMISSION.KickMember, (server, targetId) => {
      server.members.delete(targetId);
      news.memberRemoved(server.id, targetId);
      return emptyReply();
    }),
  );
}
