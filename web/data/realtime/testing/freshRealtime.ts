import { vi } from 'vitest';
import type { Res } from '../../../platform/bridge/records';

type Reply = Omit<Res, 'headers'> & { headers?: Res['headers'] };

/**
 * Fresh copies of the front-end modules (the realtime layer keeps module state), with the
 * bridge's `api_fetch` answering realtime tokens: the connection token names `tokenUser`, a
 * channel in `refusals` is refused, and any other request goes to `otherRequests`. Call in a
 * file that mocks 'centrifuge' with the fake client.
 */
export async function freshRealtime() {
  vi.resetModules();
  const { fakeBridge } = await import('../../../platform/testing/fakeBridge');
  const centrifuge = (await import('centrifuge')) as unknown as typeof import('./fakeCentrifuge');
  centrifuge.Centrifuge.connectOutcome = 'connect';
  centrifuge.Centrifuge.instances.length = 0;
  const api = {
    tokenUser: '7',
    refusals: new Map<string, Reply>(),
    /** Paths of every request, in order. */
    requests: [] as string[],
    /** Told of every request before it is answered. */
    onRequest: (_path: string) => {},
    otherRequests: (path: string, body: string | null): Reply => ({ status: 404, body: `{"message":"no ${path} ${body}"}` }),
  };
  fakeBridge.handle('api_fetch', ({ req }) => {
    const { path, body } = req as { path: string; body: string | null };
    api.requests.push(path);
    api.onRequest(path);
    let reply: Reply;
    if (path === '/api/v1/rtc/connection-token') reply = { status: 200, body: JSON.stringify({ token: `connection of ${api.tokenUser}` }) };
    else if (path.startsWith('/api/v1/rtc/subscription-token?')) {
      const channel = new URLSearchParams(path.split('?')[1]).get('channel') ?? '';
      reply = api.refusals.get(channel) ?? { status: 200, body: JSON.stringify({ token: `subscription of ${channel}` }) };
    } else reply = api.otherRequests(path, body);
    return { headers: [], ...reply };
  });
  const { Centrifuge } = centrifuge;
  return { fakeBridge, api, Centrifuge, client: () => Centrifuge.instances[0] };
}

/** A refusal of the service with a gRPC code, as the token endpoint answers it. */
export const refusal = (status: number, code: number): Reply => ({ status, body: JSON.stringify({ code, message: 'refused' }) });
