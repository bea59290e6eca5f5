import type { Clock } from '../clock';
import type { Lifespans } from '../config';
import type { CodeOutbox } from './codes';
import type { FlowStore } from './flows';
import type { IdentityStore } from './identities';
import type { ReplyForms } from './replyForms';
import type { SessionStore } from './sessions';

/** What the identity server's handlers share. */
export interface IdentityContext {
  clock: Clock;
  lifespans: Lifespans;
  identities: IdentityStore;
  sessions: SessionStore;
  flows: FlowStore;
  outbox: CodeOutbox;
  replyForms: ReplyForms;
  /** The identity server's public base URL, without a trailing slash. */
  authUrl(): string;
}
