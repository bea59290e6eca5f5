import type { Subscription } from 'centrifuge';
import { voicePresenceChannel } from './channelNames';
import { getRealtimeClient } from './realtimeClient';
import { fetchSubscriptionToken } from './realtimeTokens';
import { freshSubscription } from './subscriptions';

type VoicePresenceListener = (data: unknown) => void;
type VoicePresenceResyncListener = (serverId: string) => void;

// One voice-presence subscription, for the open server; the voice connectors share it.
const voicePresenceSubscription: { serverId: string | null; sub: Subscription | null } = { serverId: null, sub: null };
const listeners = new Set<VoicePresenceListener>();
const resyncListeners = new Set<VoicePresenceResyncListener>();

/** Registers a receiver of every voice-presence publication's data; answers its remover. */
export function addVoicePresenceListener(listener: VoicePresenceListener): () => void {
  listeners.add(listener);
  return () => void listeners.delete(listener);
}

/**
 * Registers a receiver of the server whose stream came back without what it missed (away too
 * long, or past its history): whatever was built from the stream needs a new snapshot.
 */
export function addVoicePresenceResyncListener(listener: VoicePresenceResyncListener): () => void {
  resyncListeners.add(listener);
  return () => void resyncListeners.delete(listener);
}

function tellListeners(data: unknown): void {
  for (const listener of [...listeners]) {
    try {
      listener(data);
    } catch (error) {
      console.error('voice presence publication handler failed', error);
    }
  }
}

/** Ends the voice-presence subscription; never throws. */
export function unsubscribeVoicePresence(): void {
  try {
    voicePresenceSubscription.sub?.unsubscribe();
  } catch (error) {
    console.warn('failed to unsubscribe voice presence', error);
  }
  voicePresenceSubscription.serverId = null;
  voicePresenceSubscription.sub = null;
}

/** Makes the single voice-presence subscription the given server's. */
export async function subscribeVoicePresence(serverId: string): Promise<void> {
  const client = await getRealtimeClient();
  const name = voicePresenceChannel(serverId);
  if (voicePresenceSubscription.serverId === serverId && voicePresenceSubscription.sub) {
    voicePresenceSubscription.sub.subscribe();
    return;
  }
  if (voicePresenceSubscription.serverId !== null) unsubscribeVoicePresence();
  // Coming back after a loss, the gateway hands over what was published meanwhile, when it still can.
  const sub = freshSubscription(client, name, { recoverable: true, getToken: () => fetchSubscriptionToken(name) });
  sub.on('publication', (ctx) => tellListeners(ctx.data));
  sub.on('subscribed', (ctx) => {
    if (ctx.wasRecovering && !ctx.recovered) for (const listener of [...resyncListeners]) listener(serverId);
  });
  sub.on('error', (ctx) => console.error('voice presence subscription error', ctx));
  sub.subscribe();
  voicePresenceSubscription.serverId = serverId;
  voicePresenceSubscription.sub = sub;
}
