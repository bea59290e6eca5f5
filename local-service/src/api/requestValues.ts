import type { Reply } from '../http/reply';
import { parseJsonBody, type ServiceRequest } from '../http/request';
import { apiError, GrpcCode } from './apiErrors';

export const invalidArgument = (message: string): Reply => apiError(400, GrpcCode.INVALID_ARGUMENT, message);
export const notFound = (message: string): Reply => apiError(404, GrpcCode.NOT_FOUND, message);
export const permissionDenied = (message: string): Reply => apiError(403, GrpcCode.PERMISSION_DENIED, message);
export const failedPrecondition = (message: string): Reply => apiError(400, GrpcCode.FAILED_PRECONDITION, message);
export const aborted = (message: string): Reply => apiError(409, GrpcCode.ABORTED, message);

/** A request value that could not be read, answered as INVALID_ARGUMENT. */
export class BadRequest extends Error {}

export const isDecimalId = (text: string): boolean => /^\d{1,20}$/.test(text) && BigInt(text) < 1n << 64n;

/** The body as a JSON object. */
export function jsonObjectBody(req: ServiceRequest): Record<string, unknown> {
  const body = parseJsonBody(req);
  if (body === null || typeof body !== 'object' || Array.isArray(body)) throw new BadRequest('the body must be a JSON object');
  return body as Record<string, unknown>;
}

/** An id query parameter; absent (or "0") when not given. */
export function queryId(req: ServiceRequest, name: string): string | undefined {
  const value = req.query.get(name);
  if (value === null || value === '' || value === '0') return undefined;
  if (!isDecimalId(value)) throw new BadRequest(`${name} must be a decimal id`);
  return value;
}

/** The `limit` query parameter: a whole number from 1, capped at `max`. */
export function pageLimit(req: ServiceRequest, fallback: number, max: number): number {
  const value = req.query.get('limit');
  if (value === null || value === '') return fallback;
  const limit = Number(value);
  if (!Number.isInteger(limit) || limit < 1) throw new BadRequest('limit must be a positive whole number');
  return Math.min(limit, max);
}

/** Answers a read failure of the handler as INVALID_ARGUMENT. */
export async function readingRequest(handle: () => Reply | Promise<Reply>): Promise<Reply> {
  try {
    return await handle();
  } catch (error) {
    if (error instanceof BadRequest) return invalidArgument(error.message);
    throw error;
  }
}
