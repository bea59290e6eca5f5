import type { Centrifuge, Subscription } from 'centrifuge';
import type { ServerEvent } from '../records/serverEvents';
import { serverHintChannel } from './channelNames';
import type { DispatchEvent } from './dispatchEvent';
import { handleMemberEvent, type MemberEventHandlers } from './memberEvents';
import { parseDispatchEvent } from './parseDispatchEvent';
import { getRealtimeClient } from './realtimeClient';
import { endSubscription, freshSubscription, tokenGetterEndingOnRefusal } from './subscriptions';

/** What the server-hint streams hand on; a missing member means the hint is ignored. */
export interface ServerHintHandlers extends MemberEventHandlers {
  onServerStateSyncRequired?: (serverId: string) => void;
  onServerEventCreated?: (event: ServerEvent) => void;
  onServerEventUpdated?: (event: ServerEvent) => void;
  onServerEventDeleted?: (serverId: string, eventId: string) => void;
  /** The server's subscription became active (also after a reconnection). */
  onSubscribed?: (serverId: string) => void;
}

let handlers: ServerHintHandlers = {};
// One subscription per member server, all on one client.
const subscriptions = new Map<string, Subscription>();
let hintClient: Centrifuge | undefined;
// Bumped by every clear, so that a sync still waiting for the client does not outlive it.
let clears = 0;

export function setServerHintHandlers(next: ServerHintHandlers): void {
  handlers = next;
}

/** Publication data as an envelope; null, logged, when it cannot be read. */
export const parseServerHintEvent = (data: unknown): DispatchEvent | null =>
  parseDispatchEvent(data, 'failed to parse server hint dispatch event');

/** Hands a hint to its handler; only member hints are de-duplicated, the rest are idempotent. */
export function handleServerHintEvent(envelope: DispatchEvent): void {
  const data = envelope.data;
  if (!data) return;
  switch (data.case) {
    case 'serverStateSyncRequired':
      return handlers.onServerStateSyncRequired?.(data.value.serverId);
    case 'serverEventCreated':
      if (data.value.event) handlers.onServerEventCreated?.(data.value.event);
      return;
    case 'serverEventUpdated':
      if (data.value.event) handlers.onServerEventUpdated?.(data.value.event);
      return;
    case 'serverEventDeleted':
      return handlers.onServerEventDeleted?.(data.value.serverId, data.value.eventId);
    case 'serverMemberUpdated':
    case 'serverMemberRemoved':
      return handleMemberEvent(envelope, handlers);
    default:
      return;
  }
}

function removeServer(serverId: string): void {
  const subscription = subscriptions.get(serverId);
  if (!subscription) return;
  subscriptions.delete(serverId);
  try {
    endSubscription(hintClient, subscription);
  } catch (error) {
    console.warn('failed to remove server hint subscription', error);
  }
}

function removeServersOtherThan(wanted: ReadonlySet<string>): void {
  for (const serverId of [...subscriptions.keys()]) if (!wanted.has(serverId)) removeServer(serverId);
}

function addServer(client: Centrifuge, serverId: string): void {
  const name = serverHintChannel(serverId);
  const subscription = freshSubscription(client, name, {
    getToken: tokenGetterEndingOnRefusal(name, () => {
      if (subscriptions.get(serverId) === subscription) removeServer(serverId);
    }),
  });
  subscription.on('publication', (ctx) => {
    const event = parseServerHintEvent(ctx.data);
    if (event) handleServerHintEvent(event);
  });
  subscription.on('subscribed', () => handlers.onSubscribed?.(serverId));
  subscription.on('error', (ctx) => console.error('server hint subscription error', serverId, ctx));
  subscriptions.set(serverId, subscription);
  subscription.subscribe();
}

/** Exactly one hint subscription per given server. */
export async function syncServerHintSubscriptions(serverIds: readonly string[]): Promise<void> {
  // No servers needs no connection (the memberships are emptied at sign-out, when there is none).
  const wanted = new Set(serverIds);
  if (wanted.size === 0) return removeServersOtherThan(wanted);
  const since = clears;
  const client = await getRealtimeClient();
  if (since !== clears) return;
  hintClient = client;
  removeServersOtherThan(wanted);
  for (const serverId of wanted) if (!subscriptions.has(serverId)) addServer(client, serverId);
}

/** Removes every hint subscription and forgets the client. */
export function clearServerHintSubscriptions(): void {
  clears += 1;
  removeServersOtherThan(new Set());
  hintClient = undefined;
}
