import { jsonReply } from '../http/reply';
import { Router, type Handler } from '../http/router';
import type { IdentityStore } from '../identity/identities';
import type { SessionStore } from '../identity/sessions';
import type { RealtimeHub } from '../realtime/hub';
import { addRealtimeTokenRoutes } from '../realtime/tokenRoutes';
import { apiError, GrpcCode } from './apiErrors';
import type { Community } from '../community/community';
import { restRoutes } from './restRoutes';
import { signedInUser } from './signedInUser';
import { userJson, type UserDirectory } from './users';
import { addUpdateRoutes } from '../update/updateRoutes';
import type { UpdateFeed } from '../update/updateFeed';
import type { Clock } from '../clock';
import { communityMembership } from '../messaging/communityMembership';
import { addMessageRoutes } from '../messaging/messageRoutes';
import type { MessagingState } from '../messaging/messagingState';
import { addSyncRoutes } from '../messaging/syncRoutes';
import type { MediaTokens } from '../media/accessTokens';
import type { VoiceService } from '../voice/voiceService';
import { voiceRoutes } from '../voice/voiceRoutes';
import { addAttachmentRoutes } from '../attachments/attachmentRoutes';
import type { AttachmentStore } from '../attachments/attachmentStore';
import { addBlockRoutes } from '../blocks/blockRoutes';
import { addDirectRoutes } from '../direct/directRoutes';

export interface ApiContext {
  identities: IdentityStore;
  sessions: SessionStore;
  users: UserDirectory;
  updates: UpdateFeed;
  realtime: RealtimeHub;
  community: Community;
  messaging: MessagingState;
  attachments: AttachmentStore;
  clock: Clock;
  voice: VoiceService;
  mediaTokens: MediaTokens;
}

/** The REST API as the client calls it through `api_fetch`. */
export function apiServer(ctx: ApiContext): Handler {
  const router = new Router();
  router.add('GET', '/api/users/@me', (req) => {
    const user = signedInUser(ctx, req);
    return 'status' in user ? user : jsonReply(200, userJson(user));
  });
  addUpdateRoutes(router, ctx.updates);
  addRealtimeTokenRoutes(router, { tokens: ctx.realtime.tokens, signedInUser: (req) => signedInUser(ctx, req), membership: communityMembership(ctx.community) });
  const fixedPaths = router.handler({
    notFound: () => apiError(404, GrpcCode.NOT_FOUND, 'Not Found'),
    methodNotAllowed: () => apiError(405, GrpcCode.UNIMPLEMENTED, 'Method Not Allowed'),
  });
  const rest = restRoutes(ctx);
  addMessageRoutes(rest, ctx);
  addSyncRoutes(rest, ctx);
  addAttachmentRoutes(rest, ctx);
  addBlockRoutes(rest, ctx);
  addDirectRoutes(rest, ctx);
  const voice = voiceRoutes(ctx);
  return (req) => voice.answer(req) ?? rest.answer(req) ?? fixedPaths(req);
}
