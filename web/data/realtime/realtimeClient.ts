import { Centrifuge, State } from 'centrifuge';
import { realtimeGatewayUrl } from './gatewayUrl';
import { fetchConnectionToken } from './realtimeTokens';

// One connection for every channel of the page. The library's defaults hold: reconnect back-off
// from 0.5 s to 20 s, 5 s command time-out.
let client: Centrifuge | undefined;
let readiness: Promise<Centrifuge> | undefined;
// Only a connection after an earlier one of the same session is a reconnection. A sign-out
// starts over, so the next user's first connection is not one.
let connectedOnce = false;
let latestIsReconnection = false;

/** The one client, made on first use; it connects only through `getRealtimeClient`. */
export function realtimeClient(): Centrifuge {
  if (!client) {
    client = new Centrifuge(realtimeGatewayUrl(), { debug: false, getToken: () => fetchConnectionToken() });
    // Registered first, so every later listener sees the connection already classified.
    client.on('connected', () => {
      latestIsReconnection = connectedOnce;
      connectedOnce = true;
    });
  }
  return client;
}

/**
 * Calls `listener` on every connection that follows an earlier one of the same user's session,
 * that is after each loss of the connection, never on a user's first connection.
 */
export function onReconnected(listener: () => void): void {
  realtimeClient().on('connected', () => {
    if (latestIsReconnection) listener();
  });
}

/**
 * The realtime client, once it has connected. Callers share one attempt; a failed attempt is
 * forgotten so that the next call connects the same client again. After the first connection
 * the client is answered at once, whatever its state (subscriptions wait for the reconnection).
 */
export function getRealtimeClient(): Promise<Centrifuge> {
  if (readiness) return readiness;
  const current = realtimeClient();
  const attempt = (async () => {
    if (current.state === State.Disconnected) current.connect();
    await current.ready();
    return current;
  })();
  readiness = attempt;
  attempt.catch(() => {
    if (readiness === attempt) readiness = undefined;
  });
  return attempt;
}

/**
 * Ends the signed-in user's connection. Its token names that user, so it is dropped too: the
 * next `getRealtimeClient` connects with a token fetched for whoever is signed in then.
 */
export function closeRealtimeConnection(): void {
  readiness = undefined;
  connectedOnce = false;
  if (!client) return;
  client.setToken('');
  client.disconnect();
}
