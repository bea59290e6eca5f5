import { Centrifuge, State } from 'centrifuge';
import { realtimeGatewayUrl } from './gatewayUrl';
import { fetchConnectionToken } from './realtimeTokens';

// One connection for every channel of the page. The library's defaults hold: reconnect back-off
// from 0.5 s to 20 s, 5 s command time-out.
let client: Centrifuge | undefined;
let readiness: Promise<Centrifuge> | undefined;

/** The one client, made on first use; it connects only through `getRealtimeClient`. */
export function realtimeClient(): Centrifuge {
  client ??= new Centrifuge(realtimeGatewayUrl(), { debug: false, getToken: () => fetchConnectionToken() });
  return client;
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
  if (!client) return;
  client.setToken('');
  client.disconnect();
}
