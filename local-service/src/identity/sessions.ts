import type { Clock } from '../clock';
import { newSessionToken, newUuid } from '../ids';

export type AuthMethod = 'password' | 'code_recovery';

export interface Session {
  id: string;
  token: string;
  identityId: string;
  issuedAt: number;
  expiresAt: number;
  authenticatedAt: number;
  methods: Array<{ method: AuthMethod; completedAt: number }>;
  /** Set when the session was ended: by its own logout, or by the account elsewhere. */
  ended?: 'logout' | 'revoked';
}

export class SessionStore {
  private byToken = new Map<string, Session>();

  constructor(
    private readonly clock: Clock,
    private readonly lifespanMs: number,
  ) {}

  create(identityId: string, method: AuthMethod): Session {
    const now = this.clock.now();
    const session: Session = {
      id: newUuid(),
      token: newSessionToken(),
      identityId,
      issuedAt: now,
      expiresAt: now + this.lifespanMs,
      authenticatedAt: now,
      methods: [{ method, completedAt: now }],
    };
    this.byToken.set(session.token, session);
    return session;
  }

  isActive(session: Session): boolean {
    return !session.ended && this.clock.now() < session.expiresAt;
  }

  /** Any session ever issued for this token, live or not. */
  findByToken(token: string | undefined): Session | undefined {
    return token === undefined ? undefined : this.byToken.get(token);
  }

  findActive(token: string | undefined): Session | undefined {
    const session = this.findByToken(token);
    return session && this.isActive(session) ? session : undefined;
  }

  /** Re-authentication: the same session counts as freshly signed in. */
  reauthenticate(session: Session, method: AuthMethod): void {
    const now = this.clock.now();
    session.authenticatedAt = now;
    session.methods.push({ method, completedAt: now });
  }

  end(session: Session, how: 'logout' | 'revoked'): void {
    session.ended ??= how;
  }

  /** Ends every other live session of the identity (after a password change). */
  revokeOthers(identityId: string, keep: Session): void {
    for (const session of this.byToken.values()) {
      if (session.identityId === identityId && session !== keep && this.isActive(session)) this.end(session, 'revoked');
    }
  }

  clear(): void {
    this.byToken.clear();
  }
}
