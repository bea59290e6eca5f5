import type { UserBlockCreatedEvent, UserBlockDeletedEvent } from './dispatchPayloads';
import type { MemberEventHandlers } from './memberEvents';

/** What the personal and channel streams hand on; a missing member means the event is ignored. */
export interface PersonalDispatchHandlers extends MemberEventHandlers {
  onPersonalStateSyncRequired?: () => void;
  onServerChannelInboxSyncRequired?: (serverId: string) => void;
  /** Versions were skipped on the personal stream: something was missed. */
  onPersonalGap?: () => void;
  onServerJoinRequestsChanged?: (serverId: string) => void;
  onMyJoinRequestChanged?: (serverId: string) => void;
  onUserBlockCreated?: (event: UserBlockCreatedEvent) => void;
  onUserBlockDeleted?: (event: UserBlockDeletedEvent) => void;
}

let handlers: PersonalDispatchHandlers = {};

/** Replaces the handler set as a whole. */
export function setPersonalDispatchHandlers(next: PersonalDispatchHandlers): void {
  handlers = next;
}

export function personalDispatchHandlers(): PersonalDispatchHandlers {
  return handlers;
}
