import type { Clock } from '../clock';
import { personalChannel } from './channels';
import { signJwt, verifyJwt, type JwtClaims, type JwtRefusal } from './jwt';

export interface ConnectionGrant {
  userId: string;
  /** Service time in ms after which the connection must have refreshed its token. */
  expiresAt: number;
  /** Channels the gateway subscribes the connection to itself. */
  serverSideChannels: string[];
}

export interface SubscriptionGrant {
  userId: string;
  channel: string;
  expiresAt: number;
}

function grantOf(claims: JwtClaims): { userId: string; expiresAt: number } | 'invalid' {
  if (typeof claims.sub !== 'string' || claims.sub === '' || typeof claims.exp !== 'number') return 'invalid';
  return { userId: claims.sub, expiresAt: claims.exp * 1000 };
}

/**
 * The gateway's JWTs (HS256): connection tokens carry the user (`sub`) and the server-side
 * subscriptions (`subs`, the personal channel); subscription tokens carry the user and the one
 * `channel` they open. Both expire after the realtime token lifespan.
 */
export class RealtimeTokens {
  constructor(
    private readonly secret: string,
    private readonly clock: Clock,
    private readonly lifespanMs: number,
  ) {}

  connectionToken(userId: string): string {
    return this.sign({ sub: userId, subs: { [personalChannel(userId)]: {} } });
  }

  subscriptionToken(userId: string, channel: string): string {
    return this.sign({ sub: userId, channel });
  }

  verifyConnection(token: string): ConnectionGrant | JwtRefusal {
    const claims = verifyJwt(token, this.secret, this.clock.now());
    if (typeof claims === 'string') return claims;
    const grant = grantOf(claims);
    if (grant === 'invalid') return grant;
    const subs = claims.subs ?? {};
    if (typeof subs !== 'object' || subs === null || Array.isArray(subs)) return 'invalid';
    return { ...grant, serverSideChannels: Object.keys(subs) };
  }

  verifySubscription(token: string): SubscriptionGrant | JwtRefusal {
    const claims = verifyJwt(token, this.secret, this.clock.now());
    if (typeof claims === 'string') return claims;
    const grant = grantOf(claims);
    if (grant === 'invalid' || typeof claims.channel !== 'string') return 'invalid';
    return { ...grant, channel: claims.channel };
  }

  private sign(claims: JwtClaims): string {
    const now = this.clock.now();
    return signJwt({ ...claims, iat: Math.floor(now / 1000), exp: Math.floor((now + this.lifespanMs) / 1000) }, this.secret);
  }
}
