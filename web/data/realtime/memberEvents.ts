import type { DispatchEvent } from './dispatchEvent';
import type { ServerMemberUpdatedEvent } from './dispatchPayloads';
import { markDispatchEventSeen } from './dispatchSeen';

export interface MemberEventHandlers {
  onServerMemberUpdated?: (event: ServerMemberUpdatedEvent) => void;
  onServerMemberRemoved?: (serverId: string, userId: string) => void;
}

/**
 * A member change reaches its handler once per event id and stream type: the personal and the
 * server-hint streams both carry them, and a member list must not apply one twice.
 */
export function handleMemberEvent(envelope: DispatchEvent, handlers: MemberEventHandlers): void {
  const data = envelope.data;
  if (data?.case !== 'serverMemberUpdated' && data?.case !== 'serverMemberRemoved') return;
  if (!markDispatchEventSeen(envelope.eventId, envelope.streamType)) return;
  if (data.case === 'serverMemberUpdated') handlers.onServerMemberUpdated?.(data.value);
  else handlers.onServerMemberRemoved?.(data.value.serverId, data.value.userId);
}
