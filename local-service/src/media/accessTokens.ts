import type { Clock } from '../clock';
import { signJwt, verifyJwt, type JwtRefusal } from '../realtime/jwt';

/** What a participant token allows in its one room. */
export interface MediaGrant {
  /** The user id; the participant's identity in the room. */
  identity: string;
  name: string;
  room: string;
  canPublish: boolean;
  canSubscribe: boolean;
  /** Service time in ms at which the token stops admitting. */
  expiresAt: number;
}

// The key id every token names as its issuer, as the media server's API keys do.
const API_KEY = 'local-service';

/**
 * Participant tokens of the media server: HS256 JWTs with the claims the voice SDK's server
 * expects (`sub` identity, `name`, `video` grant of one room). Only a token that grants joining
 * a room is admitted; its `exp` bounds the join, not the call.
 */
export class MediaTokens {
  constructor(
    private readonly secret: string,
    private readonly clock: Clock,
    private readonly lifespanMs: number,
  ) {}

  issue(grant: Omit<MediaGrant, 'expiresAt'>): { token: string; expiresAt: number } {
    const now = this.clock.now();
    const exp = Math.floor((now + this.lifespanMs) / 1000);
    const token = signJwt(
      {
        iss: API_KEY,
        sub: grant.identity,
        name: grant.name,
        nbf: Math.floor(now / 1000) - 1,
        iat: Math.floor(now / 1000),
        exp,
        video: { room: grant.room, roomJoin: true, canPublish: grant.canPublish, canSubscribe: grant.canSubscribe, canPublishData: true, canUpdateOwnMetadata: true },
      },
      this.secret,
    );
    return { token, expiresAt: exp * 1000 };
  }

  verify(token: string): MediaGrant | JwtRefusal {
    const claims = verifyJwt(token, this.secret, this.clock.now());
    if (typeof claims === 'string') return claims;
    const video = claims.video as Record<string, unknown> | undefined;
    if (typeof claims.sub !== 'string' || claims.sub === '' || typeof claims.exp !== 'number') return 'invalid';
    if (typeof video !== 'object' || video === null || video.roomJoin !== true || typeof video.room !== 'string' || video.room === '') return 'invalid';
    return {
      identity: claims.sub,
      name: typeof claims.name === 'string' ? claims.name : '',
      room: video.room,
      canPublish: video.canPublish !== false,
      canSubscribe: video.canSubscribe !== false,
      expiresAt: claims.exp * 1000,
    };
  }
}
