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

// A long `make run` session keeps only the latest requests.
const MAX_ENTRIES = 10_000;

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
  private seq = 0;

  record(req: ServiceRequest, receivedAt: string): void {
    this.entries.push({
      seq: ++this.seq,
      listener: req.listener,
      method: req.method,
      path: req.target,
      headers: req.rawHeaders,
      body_base64: req.body.toString('base64'),
      body_text: asText(req.body),
      received_at: receivedAt,
    });
    if (this.entries.length > MAX_ENTRIES) this.entries.splice(0, this.entries.length - MAX_ENTRIES);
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
  }
}
