import { createHash } from 'node:crypto';
import type { ListenerName, ServiceRequest } from '../http/request';

/** A recorded request as tests read it: raw headers and body bytes. */
export interface LoggedRequest {
  seq: number;
  listener: ListenerName;
  method: string;
  path: string;
  headers: Array<[string, string]>;
  body_base64: string;
  /** The body as UTF-8 text, or null when it is not valid UTF-8. */
  body_text: string | null;
  received_at: string;
}

export interface RequestFilter {
  listener?: string;
  method?: string;
  /** Matches the path without its query string. */
  path?: string;
}

// A long `make run` session keeps only the latest requests, by count and by size.
const MAX_ENTRIES = 10_000;
const MAX_BYTES = 64 * 1024 * 1024;

// Credentials never leave the log in clear (the page can read /__test/requests through
// api_fetch): a test compares fingerprints instead.
const CREDENTIAL_HEADERS = new Set(['authorization', 'proxy-authorization', 'cookie', 'set-cookie', 'x-session-token']);

/** How a credential header's value appears in the log. */
export function redactedCredential(value: string): string {
  return `redacted:${createHash('sha256').update(value, 'utf8').digest('hex').slice(0, 16)}`;
}

function loggedHeaders(headers: Array<[string, string]>): Array<[string, string]> {
  return headers.map(([name, value]) => [name, CREDENTIAL_HEADERS.has(name.toLowerCase()) ? redactedCredential(value) : value]);
}

/** What an entry holds in memory, roughly: its body twice (base64 and text) and its headers. */
function sizeOf(entry: LoggedRequest): number {
  return entry.body_base64.length + (entry.body_text?.length ?? 0) + entry.path.length +
    entry.headers.reduce((sum, [name, value]) => sum + name.length + value.length, 0);
}

const utf8 = new TextDecoder('utf-8', { fatal: true });

function asText(body: Buffer): string | null {
  try {
    return utf8.decode(body);
  } catch {
    return null;
  }
}

export class RequestLog {
  private entries: LoggedRequest[] = [];
  private sizes: number[] = [];
  private bytes = 0;
  private seq = 0;

  record(req: ServiceRequest, receivedAt: string): void {
    const entry: LoggedRequest = {
      seq: ++this.seq,
      listener: req.listener,
      method: req.method,
      path: req.target,
      headers: loggedHeaders(req.rawHeaders),
      body_base64: req.body.toString('base64'),
      body_text: asText(req.body),
      received_at: receivedAt,
    };
    const size = sizeOf(entry);
    this.entries.push(entry);
    this.sizes.push(size);
    this.bytes += size;
    // The newest entry stays even when it alone is over the limit.
    while (this.entries.length > 1 && (this.entries.length > MAX_ENTRIES || this.bytes > MAX_BYTES)) {
      this.entries.shift();
      this.bytes -= this.sizes.shift()!;
    }
  }

  list(filter: RequestFilter): LoggedRequest[] {
    return this.entries.filter(
      (entry) =>
        (!filter.listener || entry.listener === filter.listener) &&
        (!filter.method || entry.method === filter.method.toUpperCase()) &&
        (!filter.path || entry.path.split('?')[0] === filter.path),
    );
  }

  clear(): void {
    this.entries = [];
    this.sizes = [];
    this.bytes = 0;
  }
}
