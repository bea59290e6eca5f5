export type SessionEndReason = 'expired' | 'revoked';

type SessionExpiredHandler = (reason: SessionEndReason) => void;

// One notice per signed-in session: a burst of 401 replies signs out once.
let handler: SessionExpiredHandler | undefined;
let notified = false;

export function setSessionExpiredHandler(next: SessionExpiredHandler): void {
  handler = next;
}

/** Calls the handler unless the notice was already given; used up even when no handler is installed yet. */
export function notifySessionExpired(reason: SessionEndReason): void {
  if (notified) return;
  notified = true;
  handler?.(reason);
}

/** Re-arms the notice after a sign-out, a login or a registration. */
export function resetSessionExpiredNotice(): void {
  notified = false;
}

const REVOKED_MARKERS = ['revok', 'another device', 'logged out elsewhere'];

/** Why a 401 reply ended the session, read from its body. */
export function sessionEndReason(body: string | null | undefined): SessionEndReason {
  if (!body) return 'expired';
  try {
    const error = (JSON.parse(body) as { error?: { id?: unknown; reason?: unknown } } | null)?.error;
    const text = `${error?.id ?? ''} ${error?.reason ?? ''}`.toLowerCase();
    return REVOKED_MARKERS.some((marker) => text.includes(marker)) ? 'revoked' : 'expired';
  } catch {
    return 'expired';
  }
}
