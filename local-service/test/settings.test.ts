import { describe, expect, it } from 'vitest';
import { ALICE, BOB, call, useLocalService } from './harness';

describe('password change in a settings flow', () => {
  const { auth, api, createFlow, login, advanceClock } = useLocalService();

  const changePassword = (action: string, token: string, password = 'a-new-alice-secret') =>
    call('POST', action, { token, body: { method: 'password', password } });

  it('saves the new password and ends the account\'s other sessions', async () => {
    const current = await login(ALICE.email, ALICE.password);
    const other = await login(ALICE.email, ALICE.password);
    const flow = await createFlow('settings', { token: current });
    expect(flow).toMatchObject({ state: 'show_form', identity: { id: ALICE.identityId } });

    const saved = await changePassword(flow.ui.action, current);
    expect(saved.status).toBe(200);
    expect(saved.json.state).toBe('success');
    expect((await call('GET', auth('/sessions/whoami'), { token: current })).status).toBe(200);
    expect((await call('GET', auth('/sessions/whoami'), { token: other })).status).toBe(401);
    const revoked = await call('GET', api('/api/users/@me'), { token: other });
    expect(revoked.status).toBe(401);
    expect(revoked.json).toMatchObject({ code: 16, details: [], error: { id: 'session_revoked' } });
  });

  it('asks for a fresh sign-in after the privileged window; re-authentication unlocks it', async () => {
    const token = await login(ALICE.email, ALICE.password);
    const flow = await createFlow('settings', { token });
    await advanceClock(15 * 60_000 + 1);

    const refused = await changePassword(flow.ui.action, token);
    expect(refused.status).toBe(403);
    expect(refused.json.error).toMatchObject({
      id: 'session_refresh_required',
      code: 403,
      reason: 'The login session is too old and thus not allowed to update these fields. Please re-authenticate.',
    });

    const refresh = await createFlow('login', { query: '?refresh=true', token });
    expect((await call('POST', refresh.ui.action, { token, body: { identifier: ALICE.email, method: 'password', password: ALICE.password } })).status).toBe(200);
    expect((await changePassword(flow.ui.action, token)).status).toBe(200);
  });

  it('refuses a weak password with the policy message on the password field', async () => {
    const token = await login(ALICE.email, ALICE.password);
    const flow = await createFlow('settings', { token });
    const answer = await changePassword(flow.ui.action, token, 'short');
    expect(answer.status).toBe(400);
    const passwordNode = answer.json.ui.nodes.find((node: { attributes: { name: string } }) => node.attributes.name === 'password');
    expect(passwordNode.messages[0]).toMatchObject({ id: 4000032 });
  });

  it.each([
    ['no session', async () => undefined, 401, 'session_inactive'],
    ["another account's session", async (l: typeof login) => l(BOB.email, BOB.password), 403, 'security_identity_mismatch'],
  ])('refuses a submission with %s', async (_case, tokenFor, status, errorId) => {
    const flow = await createFlow('settings', { token: await login(ALICE.email, ALICE.password) });
    const answer = await changePassword(flow.ui.action, (await tokenFor(login)) as string);
    expect(answer.status).toBe(status);
    expect(answer.json.error.id).toBe(errorId);
  });
});
