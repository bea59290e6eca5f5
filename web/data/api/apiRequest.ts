import { commands } from '../../platform/bridge/bindings';
import type { HeaderPair, HttpMethod, Res } from '../../platform/bridge/records';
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

// A transport failure, or a plain error with the back end's text (such as "not_authenticated"
// when no session is stored, which callers tell apart by its message).
function commandFailure(text: string): Error {
  return isNetworkErrorMessage(text) ? new NetworkError(text) : new Error(text);
}

/**
 * The one road to the REST API, through the back end's `api_fetch`. Answers the parsed JSON of a
 * 2xx body, or the reply record itself when that body is empty. A 2xx body that is not JSON fails
 * as an `ApiError` (its status is the 2xx one) rather than the parser's bare SyntaxError.
 */
export async function apiRequest(request: ApiRequest): Promise<unknown> {
  const answer = await commands.apiFetch({
    method: request.method,
    path: request.path,
    headers: request.headers ?? null,
    body: request.body ?? null,
    timeout_ms: request.timeout_ms ?? null,
  });
  if (answer.status === 'error') throw commandFailure(answer.error);
  const reply = answer.data;
  if (reply.status === 401) {
    notifySessionExpired(sessionEndReason(reply.body));
    throw new ApiError(reply.status, reply.body, reply.headers);
  }
  if (reply.status < 200 || reply.status >= 300) throw new ApiError(reply.status, reply.body, reply.headers);
  if (reply.body) return parsedBody(request, reply);
  return reply;
}

function parsedBody(request: ApiRequest, reply: Res): unknown {
  try {
    return JSON.parse(reply.body) as unknown;
  } catch (error) {
    const reason = error instanceof Error ? error.message : String(error);
    throw new ApiError(
      reply.status,
      reply.body,
      reply.headers,
      `${request.method} ${request.path} answered ${reply.status} with a body that is not JSON (${reason})`,
    );
  }
}
