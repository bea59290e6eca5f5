import type { HeaderPair } from '../../platform/bridge/records';

/** Error codes of the service that features test, numbered as gRPC status codes. Other codes still reach `ApiError.code`. */
export const ApiErrorCode = {
  INVALID_ARGUMENT: 3,
  NOT_FOUND: 5,
  PERMISSION_DENIED: 7,
  RESOURCE_EXHAUSTED: 8,
  FAILED_PRECONDITION: 9,
  ABORTED: 10,
  UNIMPLEMENTED: 12,
  INTERNAL: 13,
  UNAVAILABLE: 14,
} as const;

export type ApiErrorCode = (typeof ApiErrorCode)[keyof typeof ApiErrorCode];

/** What the service's error body says, each part absent when the body does not carry it. */
export interface ApiErrorBody {
  code?: number;
  serverMessage?: string;
  details?: unknown[];
}

function parsedObject(body: string | null | undefined): Record<string, unknown> | undefined {
  try {
    const value: unknown = JSON.parse(body ?? '');
    return value !== null && typeof value === 'object' ? (value as Record<string, unknown>) : undefined;
  } catch {
    return undefined;
  }
}

function errorCode(member: unknown): number | undefined {
  let code: number | undefined;
  if (typeof member === 'number') code = member;
  else if (typeof member === 'string' && member.trim() !== '') code = Number(member);
  return code !== undefined && Number.isFinite(code) ? code : undefined;
}

export function parseApiErrorBody(body: string | null | undefined): ApiErrorBody {
  const object = parsedObject(body);
  if (!object) return {};
  // An `error` member, even an unusable one, shadows `message`.
  const text = object.error ?? object.message;
  return {
    code: errorCode(object.code),
    serverMessage: typeof text === 'string' && text !== '' ? text : undefined,
    details: Array.isArray(object.details) ? object.details : undefined,
  };
}

/** The service answered with a status outside 200 to 299. */
export class ApiError extends Error {
  readonly status: number;
  readonly body: string;
  readonly headers: HeaderPair[];
  readonly code?: number;
  readonly serverMessage?: string;
  readonly details?: unknown[];

  /** `message` replaces the usual one where the client, not the service, found the fault (a 2xx body that is not JSON). */
  constructor(status: number, body: string, headers: HeaderPair[] = [], message?: string) {
    const parsed = parseApiErrorBody(body);
    super(message ?? parsed.serverMessage ?? `api_error_${status}`);
    this.name = 'ApiError';
    this.status = status;
    this.body = body;
    this.headers = headers;
    this.code = parsed.code;
    this.serverMessage = parsed.serverMessage;
    this.details = parsed.details;
  }
}

/** The request never reached the service (or its answer never came back). */
export class NetworkError extends Error {
  constructor(message: string) {
    super(message);
    this.name = 'NetworkError';
  }
}

export function isApiErrorCode(error: unknown, code: number): boolean {
  return error instanceof ApiError && error.code === code;
}

/** Lower-case pieces of the back end's error texts that mean a transport failure. */
export const NETWORK_ERROR_MARKERS = [
  'request failed:',
  'error sending request',
  'dns error',
  'connection refused',
  'connection reset',
  'tcp connect error',
  'operation timed out',
  'timed out',
  'error trying to connect',
] as const;

export function isNetworkErrorMessage(text: string): boolean {
  const lower = text.toLowerCase();
  return NETWORK_ERROR_MARKERS.some((marker) => lower.includes(marker));
}
