import type { CommunityContext } from '../community/communityContext';
import { addChannelRoutes } from '../community/channelRoutes';
import { addMemberRoutes } from '../community/memberRoutes';
import { addServerRecordRoutes } from '../community/serverRecordRoutes';
import { addMessagingRoutes } from './messagingRoutes';
import { addNotificationRoutes } from './notificationRoutes';
import { PathRoutes } from './pathRoutes';
import { addProfileRoutes } from './profileRoutes';
import { addServerRoutes } from './serverRoutes';

/** The REST API's routes below `/api/` that carry ids in their paths or change the profile. */
export function restRoutes(ctx: CommunityContext): PathRoutes {
  const routes = new PathRoutes();
  addProfileRoutes(routes, ctx);
  addMessagingRoutes(routes, ctx);
  addServerRoutes(routes, ctx);
  addServerRecordRoutes(routes, ctx);
  addChannelRoutes(routes, ctx);
  addMemberRoutes(routes, ctx);
  addNotificationRoutes(routes, ctx);
  return routes;
}
