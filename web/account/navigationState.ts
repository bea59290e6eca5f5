/** What the recovery page hands to the sign-in page after a new password was saved. */
export const PASSWORD_CHANGED_NOTICE = 'password_changed';

export interface GuestNavigationState {
  /** An address to prefill. */
  email?: string;
  notice?: typeof PASSWORD_CHANGED_NOTICE;
}

/** The guest pages' navigation state, read defensively: history entries can hold anything. */
export function readGuestState(state: unknown): GuestNavigationState {
  if (typeof state !== 'object' || state === null) return {};
  const { email, notice } = state as Record<string, unknown>;
  return {
    ...(typeof email === 'string' ? { email } : {}),
    ...(notice === PASSWORD_CHANGED_NOTICE ? { notice } : {}),
  };
}
