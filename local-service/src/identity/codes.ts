import type { Clock } from '../clock';
import { isoTime } from '../clock';
import { newOneTimeCode } from '../ids';
import { normaliseEmail } from './identities';

export type CodeKind = 'verification' | 'recovery';

export interface SentCode {
  kind: CodeKind;
  email: string;
  code: string;
  flowId: string;
  sentAt: number;
  expiresAt: number;
  used: boolean;
}

export type CodeUse = { result: 'ok'; sent: SentCode } | { result: 'expired'; expiredAt: number } | { result: 'invalid' };

/** Stands in for the mail courier: codes are logged and kept for the test endpoint. */
export class CodeOutbox {
  private sent: SentCode[] = [];

  constructor(
    private readonly clock: Clock,
    private readonly lifespanMs: number,
    private readonly log: (line: string) => void,
  ) {}

  /** Sends a new code for the flow; earlier codes of the flow stop working. */
  send(kind: CodeKind, email: string, flowId: string): SentCode {
    for (const earlier of this.sent) if (earlier.flowId === flowId) earlier.used = true;
    const now = this.clock.now();
    const sent: SentCode = { kind, email: normaliseEmail(email), code: newOneTimeCode(), flowId, sentAt: now, expiresAt: now + this.lifespanMs, used: false };
    this.sent.push(sent);
    this.log(JSON.stringify({ event: 'code', kind, email: sent.email, code: sent.code, flow_id: flowId, sent_at: isoTime(now) }));
    return sent;
  }

  use(flowId: string, code: string): CodeUse {
    const sent = this.sent.find((candidate) => candidate.flowId === flowId && candidate.code === code && !candidate.used);
    if (!sent) return { result: 'invalid' };
    if (this.clock.now() >= sent.expiresAt) return { result: 'expired', expiredAt: sent.expiresAt };
    sent.used = true;
    return { result: 'ok', sent };
  }

  latest(email: string, kind?: CodeKind): SentCode | undefined {
    const wanted = normaliseEmail(email);
    return this.sent.findLast((sent) => sent.email === wanted && (!kind || sent.kind === kind));
  }

  clear(): void {
    this.sent = [];
  }
}
