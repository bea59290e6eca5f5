import type { Clock } from '../clock';
import type { Community } from './community';
import type { SessionContext } from '../api/signedInUser';
import type { RealtimeHub } from '../realtime/hub';

export type CommunityContext = SessionContext & { community: Community; realtime: RealtimeHub; clock: Clock };

/** Users with a live realtime connection count as online. */
export const onlineUserIds = (realtime: RealtimeHub): Set<string> => new Set(realtime.list().map((connection) => connection.userId));
