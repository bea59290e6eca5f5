import type { Clock } from '../clock';
import { newUuid } from '../ids';
import type { FlowKind, UiText } from './messages';
import type { Session } from './sessions';

export type FlowState = 'choose_method' | 'sent_email' | 'passed_challenge' | 'show_form' | 'success';

/** One self-service flow of the "api" variant, with what its form shows. */
export interface Flow {
  id: string;
  kind: FlowKind;
  issuedAt: number;
  expiresAt: number;
  requestUrl: string;
  state: FlowState;
  /** Messages of the whole form. */
  messages: UiText[];
  /** Messages of single fields, by field name. */
  fieldMessages: Record<string, UiText[]>;
  /** Values shown back in the form's fields (never a password). */
  values: Record<string, string>;
  /** Login with refresh=true: the session it re-authenticates. */
  refreshes?: Session;
  /** Settings: whose settings. */
  identityId?: string;
  /** Code flows: code submissions so far. */
  submitCount: number;
  continueWith?: unknown[];
}

export type FlowInit = Partial<Pick<Flow, 'state' | 'messages' | 'values' | 'refreshes' | 'identityId'>>;

export class FlowStore {
  private byId = new Map<string, Flow>();

  constructor(
    private readonly clock: Clock,
    private readonly lifespanMs: number,
  ) {}

  create(kind: FlowKind, requestUrl: string, init: FlowInit = {}): Flow {
    const now = this.clock.now();
    const flow: Flow = {
      id: newUuid(),
      kind,
      issuedAt: now,
      expiresAt: now + this.lifespanMs,
      requestUrl,
      state: 'choose_method',
      messages: [],
      fieldMessages: {},
      values: {},
      submitCount: 0,
      ...init,
    };
    this.byId.set(flow.id, flow);
    return flow;
  }

  get(id: string): Flow | undefined {
    return this.byId.get(id);
  }

  isExpired(flow: Flow): boolean {
    return this.clock.now() >= flow.expiresAt;
  }

  clear(): void {
    this.byId.clear();
  }
}
