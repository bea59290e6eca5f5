import { jsonReply, type Reply } from '../http/reply';

/** Error codes of the REST API, numbered as gRPC status codes. */
export const GrpcCode = {
  INVALID_ARGUMENT: 3,
  NOT_FOUND: 5,
  PERMISSION_DENIED: 7,
  RESOURCE_EXHAUSTED: 8,
  FAILED_PRECONDITION: 9,
  ABORTED: 10,
  UNIMPLEMENTED: 12,
  UNAUTHENTICATED: 16,
} as const;

/** The REST API's error body: `{code, message, details}`, plus extra members where the API adds them. */
export function apiError(status: number, code: number, message: string, extra: Record<string, unknown> = {}): Reply {
  return jsonReply(status, { code, message, details: [], ...extra });
}
