import type { IncomingHttpHeaders } from 'node:http';

export type ListenerName = 'auth' | 'api';

/** One request as it arrived, body already read. */
export interface ServiceRequest {
  listener: ListenerName;
  method: string;
  /** Path with the query string, exactly as sent. */
  target: string;
  path: string;
  query: URLSearchParams;
  headers: IncomingHttpHeaders;
  /** Header names and values in arrival order, names in their sent letter case. */
  rawHeaders: Array<[string, string]>;
  body: Buffer;
}

/** The token of an "Authorization: Bearer …" header, if any. */
export function bearerToken(req: ServiceRequest): string | undefined {
  const match = /^Bearer\s+(\S+)\s*$/i.exec(req.headers.authorization ?? '');
  return match?.[1];
}

export function isJsonContentType(req: ServiceRequest): boolean {
  const type = (req.headers['content-type'] ?? '').split(';')[0].trim().toLowerCase();
  return type === 'application/json';
}

/** The body parsed as JSON; undefined when it is not JSON. */
export function parseJsonBody(req: ServiceRequest): unknown {
  try {
    return JSON.parse(req.body.toString('utf8'));
  } catch {
    return undefined;
  }
}
