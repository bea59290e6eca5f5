import type { RealtimeSettings } from './realtime/settings';

/** How long things live, in milliseconds. */
export interface Lifespans {
  /** A self-service flow, from its creation. */
  flowMs: number;
  /** A session, from sign-in. */
  sessionMs: number;
  /** How long after sign-in a session may still change the password without signing in again. */
  privilegedSessionMs: number;
  /** A verification or recovery code, from sending. */
  codeMs: number;
  /** A realtime connection or subscription token, from issue; the client refreshes it before then. */
  realtimeTokenMs: number;
}

export const DEFAULT_LIFESPANS: Lifespans = {
  flowMs: 60 * 60_000,
  sessionMs: 24 * 60 * 60_000,
  privilegedSessionMs: 15 * 60_000,
  codeMs: 15 * 60_000,
  realtimeTokenMs: 15 * 60_000,
};

/**
 * The usual ports of the standalone service; ports given as 0 are chosen by the system. The
 * realtime gateway has none: the app is told its address at start (REALTIME_URL).
 */
export const DEFAULT_PORTS = { auth: 4433, api: 4434 } as const;

/** Password of every seeded demo account unless LOCAL_SERVICE_SEED_PASSWORD says otherwise. */
export const DEFAULT_SEED_PASSWORD = 'demo-password-1';

export interface LocalServiceOptions {
  /** 0 or absent: an ephemeral port. */
  authPort?: number;
  apiPort?: number;
  realtimePort?: number;
  /** The media server's signalling port; always ephemeral unless given. */
  mediaPort?: number;
  realtime?: Partial<RealtimeSettings>;
  seedPassword?: string;
  lifespans?: Partial<Lifespans>;
  /** Receives each line the service logs (ready line excluded); stdout by default. */
  log?: (line: string) => void;
}

function port(name: string, value: string | undefined, fallback: number): number {
  if (value === undefined || value === '') return fallback;
  const parsed = Number(value);
  if (!Number.isInteger(parsed) || parsed < 0 || parsed > 65535) throw new Error(`${name} must be a port number (0 for any), got "${value}"`);
  return parsed;
}

/** Options of the standalone process: fixed default ports, overridable by the environment. */
export function optionsFromEnv(env: NodeJS.ProcessEnv): LocalServiceOptions {
  return {
    authPort: port('LOCAL_SERVICE_AUTH_PORT', env.LOCAL_SERVICE_AUTH_PORT, DEFAULT_PORTS.auth),
    apiPort: port('LOCAL_SERVICE_API_PORT', env.LOCAL_SERVICE_API_PORT, DEFAULT_PORTS.api),
    realtimePort: port('LOCAL_SERVICE_REALTIME_PORT', env.LOCAL_SERVICE_REALTIME_PORT, 0),
    realtime: { tokenSecret: env.LOCAL_SERVICE_REALTIME_SECRET },
    seedPassword: env.LOCAL_SERVICE_SEED_PASSWORD || DEFAULT_SEED_PASSWORD,
  };
}
