// The records that cross the bridge with the account and service commands. Their keys are
// the back end's (snake_case).

/** The registration record (argument `args` of `register`). */
export interface RegisterArgs {
  email: string;
  display_name: string;
  /** ISO calendar date, "YYYY-MM-DD". */
  birthday: string;
  password: string;
}

/** The session check's answer. */
export interface WhoAmI {
  identity_id: string;
  active: boolean;
  email_verified: boolean;
}

export type HttpMethod = 'GET' | 'POST' | 'PUT' | 'PATCH' | 'DELETE' | 'HEAD' | 'OPTIONS';

export type HeaderPair = [name: string, value: string];

/** A request to the service's REST API (argument `req` of `api_fetch`). */
export interface Req {
  method: HttpMethod;
  /** Path with any query string, below the API base URL. */
  path: string;
  headers?: HeaderPair[] | null;
  body?: string | null;
  timeout_ms?: number | null;
}

/** The REST API's answer, whatever its status. */
export interface Res {
  status: number;
  body: string;
  headers: HeaderPair[];
}
