import { DEFAULT_SEED_PASSWORD } from '../../local-service/src/config';

/** A JSON request to local-service from the test itself; a reply other than 2xx throws. Answers the parsed body. */
export async function json(method: string, url: string, body?: unknown, token?: string) {
  const response = await fetch(url, {
    method,
    headers: { 'Content-Type': 'application/json', ...(token && { Authorization: `Bearer ${token}` }) },
    body: body === undefined ? undefined : JSON.stringify(body),
  });
  if (!response.ok) throw new Error(`${method} ${url}: ${response.status} ${await response.text()}`);
  const text = await response.text();
  return text ? JSON.parse(text) : undefined;
}

/** A session token of a seeded user, signed in through the identity server's API flow. */
export async function seededSessionToken(authUrl: string, email: string): Promise<string> {
  const flow = await json('GET', `${authUrl}/self-service/login/api`);
  const login = await json('POST', flow.ui.action, { identifier: email, method: 'password', password: DEFAULT_SEED_PASSWORD });
  return login.session_token;
}

/** A join token of a seeded user for a channel's voice room, asked for as the client does. */
export async function voiceJoinToken(service: { authUrl: string; apiUrl: string }, email: string, channelId: string): Promise<{ server_url: string; token: string }> {
  const session = await seededSessionToken(service.authUrl, email);
  return json('POST', `${service.apiUrl}/api/v1/rtc/join-token`, { channel_id: channelId, self_mute: false, self_deaf: false }, session);
}
