import type { Community } from './community';
import { addMessagingRoutes } from './messagingRoutes';
import { addNotificationRoutes } from './notificationRoutes';
import { PathRoutes } from './pathRoutes';
import { addProfileRoutes } from './profileRoutes';
import { addServerRoutes } from './serverRoutes';
import type { SessionContext } from './signedInUser';

/** The REST API's routes below `/api/` that carry ids in their paths or change the profile. */
export function restRoutes(ctx: SessionContext & { community: Community }): PathRoutes {
  const routes = new PathRoutes();
  addProfileRoutes(routes, ctx);
  addMessagingRoutes(routes, ctx);
  addServerRoutes(routes, ctx);
  addNotificationRoutes(routes, ctx);
  return routes;
}
