/** What a handler answers; the listener writes it out unchanged. */
export interface Reply {
  status: number;
  /** Raw header pairs, written in this order (a name may repeat). */
  headers: Array<[string, string]>;
  body: Buffer;
  /** Reason phrase instead of the standard one. */
  reason?: string;
}

export function jsonReply(status: number, value: unknown, headers: Array<[string, string]> = []): Reply {
  return {
    status,
    headers: [['Content-Type', 'application/json; charset=utf-8'], ...headers],
    body: Buffer.from(JSON.stringify(value), 'utf8'),
  };
}

export function textReply(status: number, text: string): Reply {
  return { status, headers: [['Content-Type', 'text/plain; charset=utf-8']], body: Buffer.from(text, 'utf8') };
}

export function emptyReply(status = 204): Reply {
  return { status, headers: [], body: Buffer.alloc(0) };
}
