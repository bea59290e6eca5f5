import { STATUS_CODES } from 'node:http';
import { jsonReply, type Reply } from '../http/reply';

/** Default `message` of the identity server's generic errors, by status. */
const DEFAULT_MESSAGES: Record<number, string> = {
  400: 'The request was malformed or contained invalid parameters',
  401: 'The request could not be authorized',
  403: 'The requested action was forbidden',
  404: 'The requested resource could not be found',
  410: 'The requested resource is no longer available',
  500: 'An internal server error occurred, please contact the system administrator',
};

export interface ErrorFields {
  id?: string;
  reason: string;
  message?: string;
}

/** The identity server's JSON error: `{error: {id, code, status, reason, message}}` plus extra members. */
export function errorReply(status: number, fields: ErrorFields, extra: Record<string, unknown> = {}): Reply {
  return jsonReply(status, {
    error: {
      ...(fields.id && { id: fields.id }),
      code: status,
      status: STATUS_CODES[status],
      reason: fields.reason,
      message: fields.message ?? DEFAULT_MESSAGES[status] ?? STATUS_CODES[status],
    },
    ...extra,
  });
}

export const noActiveSession = (): Reply =>
  errorReply(401, {
    id: 'session_inactive',
    reason: 'No active session was found in this request.',
    message: 'request does not have a valid authentication session',
  });

export const sessionAlreadyAvailable = (): Reply =>
  errorReply(400, {
    id: 'session_already_available',
    reason: 'A valid session was detected and thus login is not possible. Did you forget to set `?refresh=true`?',
  });

export const flowNotFound = (): Reply => errorReply(404, { reason: 'The requested resource could not be found', message: 'Unable to locate the resource' });

export const flowParamMissing = (): Reply => errorReply(400, { reason: 'The flow query parameter is missing or malformed.' });

export const unsupportedContentType = (): Reply =>
  errorReply(400, { reason: 'Unable to decode body because HTTP Request Content-Type is not supported; use application/json.' });

export const malformedJson = (): Reply => errorReply(400, { reason: 'Unable to decode body because it is not valid JSON.' });
