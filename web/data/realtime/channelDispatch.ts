import type { Centrifuge, SubscribedContext, Subscription } from 'centrifuge';
import { reloadNewestMessages } from '../messages/reloadNewestMessages';
import { channelStream } from './channelNames';
import { handleDispatchPublication } from './handleDispatchEvent';
import { getRealtimeClient } from './realtimeClient';
import { runLogged } from './runLogged';
import { endSubscription, freshSubscription, tokenGetterEndingOnRefusal } from './subscriptions';

// The open channel's stream: at most one subscription.
let subscription: Subscription | undefined;
let servedChannelId: string | null = null;
let subscriptionClient: Centrifuge | undefined;

/** Makes the open channel's stream that channel's (the same channel costs nothing), or ends it for null. */
export async function syncChannelDispatchSubscription(channelId: string | null): Promise<void> {
  if (channelId === null) {
    dropChannelDispatchSubscription();
    return;
  }
  const client = await getRealtimeClient();
  subscriptionClient = client;
  if (subscription && servedChannelId === channelId) return;
  if (subscription) dropChannelDispatchSubscription();
  const name = channelStream(channelId);
  const created = freshSubscription(client, name, {
    // Coming back after a loss, the gateway hands over what was published meanwhile.
    recoverable: true,
    // A refusal ends this subscription, never a newer one that replaced it meanwhile.
    getToken: tokenGetterEndingOnRefusal(name, () => {
      if (subscription === created) dropChannelDispatchSubscription();
    }),
  });
  created.on('publication', (ctx) => handleDispatchPublication(ctx.data));
  created.on('subscribed', (ctx) => reloadWhenUnrecovered(channelId, ctx));
  created.on('error', (ctx) => console.error('channel subscription error', ctx));
  subscription = created;
  servedChannelId = channelId;
  created.subscribe();
}

/** What the stream could not bring back (too long away, or its history is gone) comes from the newest page. */
function reloadWhenUnrecovered(channelId: string, ctx: SubscribedContext): void {
  if (ctx.wasRecovering && !ctx.recovered) {
    runLogged('reloadNewestMessages after unrecovered stream', () => reloadNewestMessages(channelId));
  }
}

export function dropChannelDispatchSubscription(): void {
  if (subscription) endSubscription(subscriptionClient, subscription);
  subscription = undefined;
  servedChannelId = null;
}
