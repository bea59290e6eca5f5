import { commands, NOT_AUTHENTICATED } from '../../shell/bridge/bindings';
import type { HeaderPair, HttpMethod } from '../../shell/bridge/records';
import { ApiError, isNetworkErrorMessage, NetworkError } from './apiErrors';
import { notifySessionExpired, sessionEndReason } from './sessionExpiry';

export interface ApiRequest {
  method: HttpMethod;
  /** Path below the API base with its query string already encoded. */
  path: string;
  headers?: HeaderPair[] | null;
  /** JSON text with snake_case keys. */
  body?: string | null;
  timeout_ms?: number | null;
}

function commandFailure(text: string): Error {
  if (text === NOT_AUTHENTICATED) return new Error(NOT_AUTHENTICATED);
  if (isNetworkErrorMessage(text)) return new NetworkError(text);
  return new Error(text);
}

/**
 * The one road to the REST API, through the back end's `api_fetch`. Answers the parsed JSON of a
 * 2xx body, or the reply record itself when that body is empty.
 */
export async function apiRequest(request: ApiRequest): Promise<unknown> {
  const answer = await commands.apiFetch({ headers: null, body: null, timeout_ms: null, ...request });
  if (answer.status === 'error') throw commandFailure(answer.error);
  const reply = answer.data;
  if (reply.status === 401) {
    notifySessionExpired(sessionEndReason(reply.body));
    throw new ApiError(reply.status, reply.body, reply.headers);
  }
  if (reply.status < 200 || reply.status >= 300) throw new ApiError(reply.status, reply.body, reply.headers);
  if (reply.body) return JSON.parse(reply.body) as unknown;
  return reply;
}
