import { describe, expect, it } from 'vitest';
import { ALICE, BOB, call, useLocalService } from './harness';

const INVALID_CREDENTIALS =
  'The provided credentials are invalid, check for spelling mistakes in your password or username, email address, or phone number.';

describe('login, whoami and logout', () => {
  const { auth, createFlow, login, advanceClock } = useLocalService();

  it('signs a seeded account in; whoami reports the live session', async () => {
    const flow = await createFlow('login');
    expect(flow).toMatchObject({ type: 'api', state: 'choose_method', refresh: false });
    expect(flow.ui.action).toBe(auth(`/self-service/login?flow=${flow.id}`));

    const answer = await call('POST', flow.ui.action, { body: { identifier: ALICE.email, method: 'password', password: ALICE.password } });
    expect(answer.status).toBe(200);
    expect(answer.json.session_token).toMatch(/^ory_st_\w{32}$/);
    expect(answer.json.session.identity.id).toBe(ALICE.identityId);

    const whoami = await call('GET', auth('/sessions/whoami'), { token: answer.json.session_token });
    expect(whoami.status).toBe(200);
    expect(whoami.json).toMatchObject({
      id: answer.json.session.id,
      active: true,
      identity: { id: ALICE.identityId, traits: { email: ALICE.email }, verifiable_addresses: [{ verified: true, status: 'completed' }] },
    });
  });

  it.each([
    ['a wrong password', ALICE.email, 'not-the-password'],
    ['an unknown account', 'nobody@vorn.example', ALICE.password],
  ])('answers %s with 400 and the invalid-credentials message', async (_case, identifier, password) => {
    const flow = await createFlow('login');
    const answer = await call('POST', flow.ui.action, { body: { identifier, method: 'password', password } });
    expect(answer.status).toBe(400);
    expect(answer.json.id).toBe(flow.id);
    expect(answer.json.ui.messages).toEqual([{ id: 4000006, text: INVALID_CREDENTIALS, type: 'error' }]);
    const identifierNode = answer.json.ui.nodes.find((node: { attributes: { name: string } }) => node.attributes.name === 'identifier');
    expect(identifierNode.attributes.value).toBe(identifier);
  });

  it('answers 401 session_inactive to whoami without a live session', async () => {
    const loggedOut = await login(ALICE.email, ALICE.password);
    expect((await call('DELETE', auth('/self-service/logout/api'), { body: { session_token: loggedOut } })).status).toBe(204);
    const expired = await login(BOB.email, BOB.password);
    await advanceClock(24 * 60 * 60_000 + 1);

    for (const token of [undefined, 'ory_st_unknown', loggedOut, expired]) {
      const answer = await call('GET', auth('/sessions/whoami'), { token });
      expect(answer.status).toBe(401);
      expect(answer.json.error).toMatchObject({ id: 'session_inactive', code: 401, status: 'Unauthorized' });
    }
  });

  it('re-authenticates the current session with refresh=true: same session, fresh sign-in time', async () => {
    const token = await login(ALICE.email, ALICE.password);
    const before = (await call('GET', auth('/sessions/whoami'), { token })).json;
    await advanceClock(20 * 60_000);

    const flow = await createFlow('login', { query: '?refresh=true', token });
    expect(flow.refresh).toBe(true);
    expect(flow.ui.messages).toEqual([{ id: 1010003, text: 'Please confirm this action by verifying that it is you.', type: 'info' }]);
    const answer = await call('POST', flow.ui.action, { token, body: { identifier: ALICE.email, method: 'password', password: ALICE.password } });
    expect(answer.status).toBe(200);
    expect(answer.json.session_token).toBe(token);
    expect(answer.json.session.id).toBe(before.id);
    expect(Date.parse(answer.json.session.authenticated_at)).toBeGreaterThan(Date.parse(before.authenticated_at));
  });

  it("refuses to re-authenticate a session with another account's credentials", async () => {
    const token = await login(ALICE.email, ALICE.password);
    const flow = await createFlow('login', { query: '?refresh=true', token });
    const answer = await call('POST', flow.ui.action, { token, body: { identifier: BOB.email, method: 'password', password: BOB.password } });
    expect(answer.status).toBe(400);
    expect(answer.json.ui.messages[0].id).toBe(4000006);
  });

  it('refuses a plain login flow to a client that sends a live session', async () => {
    const token = await login(ALICE.email, ALICE.password);
    const answer = await call('GET', auth('/self-service/login/api'), { token });
    expect(answer.status).toBe(400);
    expect(answer.json.error.id).toBe('session_already_available');
  });
});
