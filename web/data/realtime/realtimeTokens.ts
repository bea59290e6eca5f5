import { apiRequest } from '../api/apiRequest';

function tokenOf(reply: unknown, missing: string): string {
  const token = (reply as { token?: unknown } | null)?.token;
  if (typeof token !== 'string' || token === '') throw new Error(missing);
  return token;
}

/** A token for the realtime connection of the signed-in user. */
export async function fetchConnectionToken(): Promise<string> {
  const reply = await apiRequest({ method: 'GET', path: '/api/v1/rtc/connection-token' });
  return tokenOf(reply, 'connection token missing in response');
}

/** A token for subscribing to one channel. */
export async function fetchSubscriptionToken(channel: string): Promise<string> {
  const query = new URLSearchParams({ channel }).toString();
  const reply = await apiRequest({ method: 'GET', path: `/api/v1/rtc/subscription-token?${query}` });
  return tokenOf(reply, 'subscription token missing in response');
}
