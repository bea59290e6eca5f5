/** An error in a reply to a command; the client retries codes below 100 and temporary ones. */
export interface ClientError {
  code: number;
  message: string;
  temporary?: true;
}

export const ClientErrors = {
  internal: { code: 100, message: 'internal server error', temporary: true },
  unknownChannel: { code: 102, message: 'unknown channel' },
  permissionDenied: { code: 103, message: 'permission denied' },
  methodNotFound: { code: 104, message: 'method not found' },
  alreadySubscribed: { code: 105, message: 'already subscribed' },
  notAvailable: { code: 108, message: 'not available' },
  tokenExpired: { code: 109, message: 'token expired' },
} satisfies Record<string, ClientError>;

/**
 * Why the gateway closes a connection, sent as the WebSocket close code and reason. The client
 * reconnects after codes 3000–3499 and stays disconnected after 3500–3999.
 */
export interface Disconnect {
  code: number;
  reason: string;
}

export const Disconnects = {
  shutdown: { code: 3001, reason: 'shutdown' },
  expired: { code: 3005, reason: 'connection expired' },
  subscriptionExpired: { code: 3006, reason: 'subscription expired' },
  forceReconnect: { code: 3011, reason: 'force reconnect' },
  noPong: { code: 3012, reason: 'no pong' },
  invalidToken: { code: 3500, reason: 'invalid token' },
  badRequest: { code: 3501, reason: 'bad request' },
  stale: { code: 3502, reason: 'stale' },
} satisfies Record<string, Disconnect>;

/** A publication as it goes out in pushes and recovery: its data and its place in the channel. */
export interface Publication {
  offset: number;
  data: unknown;
}

/** The subscribe result, also the value of each server-side channel in the connect result. */
export interface SubscribeResult {
  expires?: true;
  ttl?: number;
  recoverable?: true;
  epoch?: string;
  offset?: number;
  was_recovering?: true;
  recovered?: true;
  publications?: Publication[];
}

/** Whole seconds until a time, at least one: the client refreshes after this. */
export const ttlSeconds = (expiresAt: number, now: number): number => Math.max(1, Math.ceil((expiresAt - now) / 1000));
