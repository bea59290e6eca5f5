import { randomBytes } from 'node:crypto';

export interface RealtimeSettings {
  /** Key of the HS256 connection and subscription tokens. Never logged. */
  tokenSecret: string;
  /** Seconds between the gateway's pings; the client answers each and waits this long plus its own grace. */
  pingIntervalSeconds: number;
  /** Publications each channel keeps for recovery, and for how long. */
  historySize: number;
  historyTtlSeconds: number;
}

/** A fresh secret per process unless one is given: tokens of an earlier run are not accepted. */
export function realtimeSettings(given: Partial<RealtimeSettings> = {}): RealtimeSettings {
  return {
    tokenSecret: given.tokenSecret || randomBytes(32).toString('base64url'),
    pingIntervalSeconds: given.pingIntervalSeconds ?? 25,
    historySize: given.historySize ?? 300,
    historyTtlSeconds: given.historyTtlSeconds ?? 300,
  };
}
