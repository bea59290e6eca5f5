import type {
  ServerMemberUpdatedEvent,
  UserBlockCreatedEvent,
  UserBlockDeletedEvent,
} from './dispatchPayloads';

/** What the personal and channel streams hand on; a missing member means the event is ignored. */
export interface PersonalDispatchHandlers {
  onPersonalStateSyncRequired?: () => void;
  onServerChannelInboxSyncRequired?: (serverId: string) => void;
  /** Versions were skipped on the personal stream: something was missed. */
  onPersonalGap?: () => void;
  onServerMemberUpdated?: (event: ServerMemberUpdatedEvent) => void;
  onServerMemberRemoved?: (serverId: string, userId: string) => void;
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
