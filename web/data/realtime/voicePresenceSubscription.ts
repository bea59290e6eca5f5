import type { Subscription } from 'centrifuge';
import { voicePresenceChannel } from './channelNames';
import { getRealtimeClient } from './realtimeClient';
import { fetchSubscriptionToken } from './realtimeTokens';
import { freshSubscription } from './subscriptions';

type VoicePresenceListener = (data: unknown) => void;

// One voice-presence subscription, for the open server; the voice connectors share it.
const voicePresenceSubscription: { serverId: string | null; sub: Subscription | null } = { serverId: null, sub: null };
const listeners = new Set<VoicePresenceListener>();

/** Registers a receiver of every voice-presence publication's data; answers its remover. */
export function addVoicePresenceListener(listener: VoicePresenceListener): () => void {
  listeners.add(listener);
  return () => void listeners.delete(listener);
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
  const sub = freshSubscription(client, name, { getToken: () => fetchSubscriptionToken(name) });
  sub.on('publication', (ctx) => tellListeners(ctx.data));
  sub.on('error', (ctx) => console.error('voice presence subscription error', ctx));
  sub.subscribe();
  voicePresenceSubscription.serverId = serverId;
  voicePresenceSubscription.sub = sub;
}
