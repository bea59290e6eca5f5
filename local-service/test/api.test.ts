import { describe, expect, it } from 'vitest';
import { ALICE, call, useLocalService } from './harness';

describe('REST API: the signed-in user', () => {
  const { auth, api, createFlow, login } = useLocalService();

  it('answers the seeded user for its session token', async () => {
    const answer = await call('GET', api('/api/users/@me'), { token: await login(ALICE.email, ALICE.password) });
    expect(answer.status).toBe(200);
    expect(answer.json).toEqual({ id: '1000000000000000001', username: 'alice', display_name: 'Alice', email: ALICE.email });
  });

  it('gives a newly registered account a user with a decimal id and a username from its address', async () => {
    const flow = await createFlow('registration');
    const traits = { birthday: '1999-09-09', display_name: 'Erin Example', email: 'Erin.Example@vorn.example' };
    const token = (await call('POST', flow.ui.action, { body: { method: 'password', password: 'a-strong-secret', traits } })).json.session_token;
    const answer = await call('GET', api('/api/users/@me'), { token });
    expect(answer.json).toEqual({ id: expect.stringMatching(/^\d+$/), username: 'erin.example', display_name: 'Erin Example', email: 'erin.example@vorn.example' });
  });

  it.each([
    ['no token', undefined],
    ['an unknown token', 'ory_st_unknown'],
  ])('answers 401 UNAUTHENTICATED for %s', async (_case, token) => {
    const answer = await call('GET', api('/api/users/@me'), { token });
    expect(answer.status).toBe(401);
    expect(answer.json).toEqual({ code: 16, message: expect.any(String), details: [] });
  });

  it('answers 401 for a session ended by its own logout, without calling it revoked', async () => {
    const token = await login(ALICE.email, ALICE.password);
    await call('DELETE', auth('/self-service/logout/api'), { body: { session_token: token } });
    const answer = await call('GET', api('/api/users/@me'), { token });
    expect(answer.status).toBe(401);
    expect(answer.json).not.toHaveProperty('error');
  });

  it('answers an unknown path with 404 NOT_FOUND', async () => {
    const answer = await call('GET', api('/api/v1/nothing-here'));
    expect(answer.status).toBe(404);
    expect(answer.json).toEqual({ code: 5, message: 'Not Found', details: [] });
  });
});
