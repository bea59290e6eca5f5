import { describe, expect, it } from 'vitest';
import { DEMO_CHANNELS, DEMO_SERVER_ID } from '../src/api/demoCommunity';
import { ALICE, call, useLocalService } from './harness';

const ALICE_ID = '1000000000000000001';
const BOB_ID = '1000000000000000002';

const decodePart = (token: string, index: number) => JSON.parse(Buffer.from(token.split('.')[index], 'base64url').toString('utf8'));

describe('REST API: realtime tokens', () => {
  const { api, login } = useLocalService();

  it('gives a connection token for the signed-in user with the personal channel as a server-side subscription', async () => {
    const answer = await call('GET', api('/api/v1/rtc/connection-token'), { token: await login(ALICE.email, ALICE.password) });
    expect(answer.status).toBe(200);
    expect(decodePart(answer.json.token, 0)).toEqual({ alg: 'HS256', typ: 'JWT' });
    const claims = decodePart(answer.json.token, 1);
    expect(claims).toEqual({ sub: ALICE_ID, subs: { [`personal:${ALICE_ID}`]: {} }, iat: expect.any(Number), exp: claims.iat + 15 * 60 });
  });

  it.each([
    [`personal:${ALICE_ID}`, 200, undefined],
    [`channel:${DEMO_CHANNELS.general}`, 200, undefined],
    [`server_hint:${DEMO_SERVER_ID}`, 200, undefined],
    [`voice_presence:server:${DEMO_SERVER_ID}`, 200, undefined],
    [`personal:${BOB_ID}`, 403, 7],
    ['lobby:1', 400, 3],
    ['channel:', 400, 3],
    ['', 400, 3],
  ])('answers a subscription token request for "%s" with %i', async (channel, status, code) => {
    const token = await login(ALICE.email, ALICE.password);
    const answer = await call('GET', api(`/api/v1/rtc/subscription-token?${new URLSearchParams({ channel })}`), { token });
    expect(answer.status).toBe(status);
    if (status === 200) expect(decodePart(answer.json.token, 1)).toMatchObject({ sub: ALICE_ID, channel });
    else expect(answer.json).toEqual({ code, message: expect.any(String), details: [] });
  });

  it.each(['/api/v1/rtc/connection-token', '/api/v1/rtc/subscription-token?channel=channel%3A1'])('answers %s with 401 without a session', async (path) => {
    const answer = await call('GET', api(path), { token: 'ory_st_unknown' });
    expect(answer.status).toBe(401);
    expect(answer.json).toEqual({ code: 16, message: expect.any(String), details: [] });
  });
});
