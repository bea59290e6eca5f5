import { realtimeNeighbours } from './realtimeNeighbours';

// What ties the loaders to one sign-in; cleared by the sign-out reset.
let initialPersonalPullStarted = false;
let initialInboxPullStarted = false;
let realtimeUserId: string | null = null;

/** Starts the unread notifiers for the user; the same user again changes nothing. */
export function setRealtimeUser(userId: string): void {
  if (userId === realtimeUserId) return;
  realtimeUserId = userId;
  const neighbours = realtimeNeighbours();
  neighbours.startDmNotifier?.();
  neighbours.startMentionNotifier?.();
}

/** From now on a channel whose mention flag turns true is notified; after the first inbox pull. */
export function enableMentionNotifier(): void {
  realtimeNeighbours().armMentionNotifier?.();
}

/** True for the first caller of a sign-in: that caller starts the first personal pull. */
export function takeInitialPersonalPull(): boolean {
  if (initialPersonalPullStarted) return false;
  initialPersonalPullStarted = true;
  return true;
}

/** True for the first caller of a sign-in: that caller starts the first pull of all inboxes. */
export function takeInitialInboxPull(): boolean {
  if (initialInboxPullStarted) return false;
  initialInboxPullStarted = true;
  return true;
}

export function forgetSignedInRealtime(): void {
  initialPersonalPullStarted = false;
  initialInboxPullStarted = false;
  realtimeUserId = null;
}
