import type { Centrifuge, ServerPublicationContext } from 'centrifuge';
import { personalChannel } from './channelNames';
import { handleDispatchPublication } from './handleDispatchEvent';
import { forgetPersonalStreamVersion } from './personalStreamVersion';
import { getRealtimeClient } from './realtimeClient';

// The personal stream is a server-side subscription: its publications reach one client-wide
// listener, which keeps those of the current user's channel.
let currentUserId: string | null = null;
let listener: ((ctx: ServerPublicationContext) => void) | undefined;
let listenerClient: Centrifuge | undefined;
// Bumped by every detach, so that an attach still waiting for the client does not outlive it.
let detachments = 0;

export async function syncPersonalDispatchSubscription(userId: string | null): Promise<void> {
  if (userId === null) {
    detachPersonalDispatch();
    return;
  }
  const since = detachments;
  const client = await getRealtimeClient();
  if (since !== detachments) return;
  currentUserId = userId;
  if (listener) return;
  listener = (ctx) => {
    if (currentUserId === null || ctx.channel !== personalChannel(currentUserId)) return;
    handleDispatchPublication(ctx.data);
  };
  client.on('publication', listener);
  listenerClient = client;
}

/** Removes the listener and forgets the user and the personal stream version. */
export function detachPersonalDispatch(): void {
  detachments += 1;
  forgetPersonalStreamVersion();
  currentUserId = null;
  if (listener && listenerClient) {
    try {
      listenerClient.off('publication', listener);
    } catch (error) {
      console.warn('failed to remove personal publication listener', error);
    }
  }
  listener = undefined;
  listenerClient = undefined;
}
