import { describe, expect, it } from 'vitest';
import { request as httpRequest } from 'node:http';
import { redactedCredential } from '../src/testing/requestLog';
import { ALICE, call, useLocalService } from './harness';

describe('test plumbing', () => {
  const { auth, api, createFlow, login } = useLocalService();

  it('records raw requests of both listeners, filters them and clears them', async () => {
    const flow = await createFlow('login');
    const body = `{"identifier":"${ALICE.email}","method":"password","password":"x"}`;
    await call('POST', flow.ui.action, { body, headers: { 'X-Probe': 'probe-1' } });
    await call('GET', api('/api/users/@me'), { token: 'ory_st_probe' });

    const posts = (await call('GET', auth('/__test/requests?method=POST&path=/self-service/login'))).json.requests;
    expect(posts).toHaveLength(1);
    expect(posts[0]).toMatchObject({ listener: 'auth', method: 'POST', path: `/self-service/login?flow=${flow.id}`, body_text: body });
    expect(Buffer.from(posts[0].body_base64, 'base64').toString('utf8')).toBe(body);
    // Names keep the letter case they were sent in.
    expect(posts[0].headers).toEqual(expect.arrayContaining([['X-Probe', 'probe-1'], ['Content-Type', 'application/json']]));

    const onApi = (await call('GET', api('/__test/requests?listener=api'))).json.requests;
    expect(onApi).toEqual([expect.objectContaining({ path: '/api/users/@me', headers: expect.arrayContaining([['Authorization', redactedCredential('Bearer ory_st_probe')]]) })]);
    expect(JSON.stringify(onApi)).not.toContain('ory_st_probe');

    expect((await call('DELETE', auth('/__test/requests'))).status).toBe(204);
    expect((await call('GET', auth('/__test/requests'))).json.requests).toEqual([]);
  });

  it('answers the next N matching requests with the injected reply, then normally again', async () => {
    const added = await call('POST', auth('/__test/faults'), {
      body: { method: 'GET', path: '/sessions/whoami', status: 503, reason: 'Resting', headers: [['Retry-After', '7']], body: 'down', times: 2 },
    });
    expect(added.status).toBe(201);

    for (let i = 0; i < 2; i++) {
      const res = await fetch(auth('/sessions/whoami'));
      expect([res.status, res.statusText, res.headers.get('retry-after'), await res.text()]).toEqual([503, 'Resting', '7', 'down']);
    }
    expect((await call('GET', auth('/sessions/whoami'))).status).toBe(401);
    expect((await call('GET', auth('/__test/faults'))).json.faults).toEqual([expect.objectContaining({ id: added.json.id, hits: 2, remaining: 0 })]);
  });

  it('drops the connection for every matching request until the faults are cleared', async () => {
    await call('POST', auth('/__test/faults'), { body: { listener: 'api', path: '/api/users/*', action: 'close', times: 'all' } });
    const token = await login(ALICE.email, ALICE.password);
    await expect(fetch(api('/api/users/@me'))).rejects.toThrow();
    await expect(fetch(api('/api/users/@me'))).rejects.toThrow();

    expect((await call('DELETE', api('/__test/faults'))).status).toBe(204);
    expect((await call('GET', api('/api/users/@me'), { token })).status).toBe(200);
  });

  it.each([
    [{ path: 'no-slash', status: 500 }, 'path'],
    [{ path: '/x', status: 42 }, 'status'],
    [{ path: '/x', status: 500, times: 0 }, 'times'],
    [{ path: '/x', status: 500, headers: [['only-a-name']] }, 'headers'],
  ])('refuses a malformed fault %j', async (fault, complaint) => {
    const answer = await call('POST', auth('/__test/faults'), { body: fault });
    expect(answer.status).toBe(400);
    expect(answer.json.error).toContain(complaint);
  });

  it('reset brings back the seeded accounts and the clock', async () => {
    const flow = await createFlow('registration');
    const traits = { birthday: '1999-09-09', display_name: 'Temp', email: 'temp@vorn.example' };
    await call('POST', flow.ui.action, { body: { method: 'password', password: 'a-strong-secret', traits } });
    await call('POST', auth('/__test/clock'), { body: { advance_ms: 3_600_000 } });
    expect(await login('temp@vorn.example', 'a-strong-secret')).toMatch(/^ory_st_/);

    expect((await call('POST', auth('/__test/reset'))).status).toBe(204);
    await expect(login('temp@vorn.example', 'a-strong-secret')).rejects.toThrow('400');
    expect(await login(ALICE.email, ALICE.password)).toMatch(/^ory_st_/);
    const now = Date.parse((await call('GET', auth('/__test/clock'))).json.now);
    expect(Math.abs(now - Date.now())).toBeLessThan(3_600_000);
  });

  it('keeps credentials out of the log: authorization and cookies become fingerprints', async () => {
    await call('GET', api('/api/users/@me'), { headers: { Cookie: 'ory_session=secret-cookie', 'Proxy-Authorization': 'Basic c2VjcmV0' } });
    const [logged] = (await call('GET', api('/__test/requests?path=/api/users/@me'))).json.requests.slice(-1);
    expect(logged.headers).toEqual(
      expect.arrayContaining([['Cookie', redactedCredential('ory_session=secret-cookie')], ['Proxy-Authorization', redactedCredential('Basic c2VjcmV0')]]),
    );
    expect(JSON.stringify(logged)).not.toMatch(/secret-cookie|c2VjcmV0/);
  });

  it('answers an oversize body with 413 before reading it, and keeps the log within its size', async () => {
    const status = (headers: Record<string, string | number>) =>
      new Promise<number>((resolve, reject) => {
        const url = new URL(api('/api/users/@me'));
        const sending = httpRequest({ host: url.hostname, port: url.port, path: url.pathname, method: 'POST', headers }, (res) => {
          res.resume();
          resolve(res.statusCode ?? 0);
        });
        sending.on('error', reject);
        // The announced body is never sent: the answer must come without it.
        sending.flushHeaders();
      });
    expect(await status({ 'Content-Length': 100 * 1024 * 1024 })).toBe(413);

    const twentyMegabytes = 'x'.repeat(20 * 1024 * 1024);
    for (let i = 0; i < 6; i++) await call('POST', api('/api/users/@me'), { body: twentyMegabytes });
    const logged = (await call('GET', api('/__test/requests?path=/api/users/@me'))).json.requests as Array<{ body_text: string | null }>;
    // Each body is held twice (base64 and text): 64 MiB keep one of them.
    expect(logged.filter((entry) => entry.body_text?.length === twentyMegabytes.length)).toHaveLength(1);
  });
});
