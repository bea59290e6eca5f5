import type { CommunityContext } from '../community/communityContext';
import { addBanRoutes } from '../community/banRoutes';
import { addChannelRoutes } from '../community/channelRoutes';
import { addMemberRoutes } from '../community/memberRoutes';
import { CommunityNews } from '../community/communityNews';
import { addJoinRequestRoutes } from '../community/joinRequestRoutes';
import { JoinRequests } from '../community/joinRequests';
import { addServerRecordRoutes } from '../community/serverRecordRoutes';
import { addPictureRoutes } from '../community/serverPictures';
import { addMessagingRoutes } from './messagingRoutes';
import { addNotificationRoutes } from './notificationRoutes';
import { PathRoutes } from './pathRoutes';
import { addProfileRoutes } from './profileRoutes';
import { addServerRoutes } from './serverRoutes';

/** The REST API's routes that carry ids in their paths or change the profile, and the stored pictures. */
export function restRoutes(ctx: CommunityContext): PathRoutes {
  const routes = new PathRoutes();
  addProfileRoutes(routes, ctx);
  addMessagingRoutes(routes, ctx);
  addServerRoutes(routes, ctx);
  const joinRequests = new JoinRequests(ctx.community, ctx.clock, new CommunityNews(ctx.realtime));
  addServerRecordRoutes(routes, ctx, joinRequests);
  addJoinRequestRoutes(routes, ctx, joinRequests);
  addPictureRoutes(routes, ctx.community);
  addChannelRoutes(routes, ctx);
  addMemberRoutes(routes, ctx);
  addBanRoutes(routes, ctx);
  addNotificationRoutes(routes, ctx);
  return routes;
}
