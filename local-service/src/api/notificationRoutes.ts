import { jsonReply, type Reply } from '../http/reply';
import { NOTIFICATION_SCOPE_TYPES, type Community, type NotificationSettingRecord } from '../community/community';
import type { PathRoutes } from './pathRoutes';
import { notificationSettingJson } from './recordJson';
import { BadRequest, isDecimalId, jsonObjectBody, notFound, permissionDenied } from './requestValues';
import { withUser, type SessionContext } from './signedInUser';
import type { User } from './users';

const SETTINGS_PATH = '/api/v1/notifications/settings';
const KNOWN_SCOPE_TYPES = new Set(Object.values(NOTIFICATION_SCOPE_TYPES));

/** A scope type given by number or by name. */
function scopeType(value: unknown): number {
  const number = typeof value === 'string' ? NOTIFICATION_SCOPE_TYPES[value] : value;
  if (typeof number !== 'number' || !KNOWN_SCOPE_TYPES.has(number)) throw new BadRequest('scope_type must be a notification scope type');
  return number;
}

function scopeId(value: unknown): string {
  const id = value === undefined || value === null ? '0' : String(value);
  if (!isDecimalId(id)) throw new BadRequest('scope_id must be a decimal id');
  return id;
}

function flag(body: Record<string, unknown>, name: string): boolean {
  const value = body[name] ?? false;
  if (typeof value !== 'boolean') throw new BadRequest(`${name} must be true or false`);
  return value;
}

/** Why the user may not set this scope, if they may not. */
function scopeRefusal(community: Community, user: User, type: number, id: string): Reply | undefined {
  if (type === NOTIFICATION_SCOPE_TYPES.NOTIFICATION_SCOPE_TYPE_SERVER) {
    if (!community.servers.has(id)) return notFound('server not found');
    if (!community.isMember(id, user.id)) return permissionDenied('not a member of this server');
  }
  if (type === NOTIFICATION_SCOPE_TYPES.NOTIFICATION_SCOPE_TYPE_DM) {
    const channel = community.channels.get(id);
    if (!channel || channel.serverId !== '0') return notFound('conversation not found');
    if (!channel.recipientIds.includes(user.id)) return permissionDenied('not part of this conversation');
  }
  return undefined;
}

/** The signed-in user's notification settings per scope. */
export function addNotificationRoutes(routes: PathRoutes, ctx: SessionContext & { community: Community }): void {
  const { community } = ctx;

  routes.add(
    'GET',
    SETTINGS_PATH,
    withUser(ctx, (user) => jsonReply(200, { settings: [...community.settingsOf(user.id).values()].map(notificationSettingJson) })),
  );

  routes.add(
    'PUT',
    SETTINGS_PATH,
    withUser(ctx, (user, req) => {
      const body = jsonObjectBody(req);
      const setting: NotificationSettingRecord = {
        scopeType: scopeType(body.scope_type),
        scopeId: scopeId(body.scope_id),
        muted: flag(body, 'muted'),
        desktop: flag(body, 'desktop'),
        sound: flag(body, 'sound'),
      };
      const refusal = scopeRefusal(community, user, setting.scopeType, setting.scopeId);
      if (refusal) return refusal;
      community.settingsOf(user.id).set(`${setting.scopeType}:${setting.scopeId}`, setting);
      return jsonReply(200, { setting: notificationSettingJson(setting) });
    }),
  );
}
