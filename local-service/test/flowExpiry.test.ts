import { describe, expect, it } from 'vitest';
import { ALICE, call, useLocalService } from './harness';

describe('flow lifespan', () => {
  const { auth, createFlow, login, advanceClock } = useLocalService();

  it.each([
    ['login', 'password', 4010001],
    ['registration', 'password', 4040001],
    ['verification', 'code', 4070005],
    ['recovery', 'code', 4060005],
    ['settings', 'password', 4050001],
  ])('a %s flow answers 410 after an hour and points to a fresh flow', async (kind, method, messageId) => {
    const token = kind === 'settings' ? await login(ALICE.email, ALICE.password) : undefined;
    const flow = await createFlow(kind, { token });
    await advanceClock(60 * 60_000);

    const answer = await call('POST', flow.ui.action, { token, body: { method, email: ALICE.email } });
    expect(answer.status).toBe(410);
    expect(answer.json.error).toEqual({
      id: 'self_service_flow_expired',
      code: 410,
      status: 'Gone',
      // Service time keeps running after the jump, so the minutes are only close to zero.
      reason: expect.stringMatching(/^The self-service flow expired 0\.0\d minutes ago, initialize a new one\.$/),
      message: 'self-service flow expired',
    });
    const fresh = await call('GET', auth(`/self-service/${kind}/flows?id=${answer.json.use_flow_id}`), { token });
    expect(fresh.status).toBe(200);
    expect(fresh.json.ui.messages).toEqual([
      expect.objectContaining({ id: messageId, text: expect.stringMatching(new RegExp(`^The ${kind} flow expired 0\\.0\\d minutes ago, please try again\\.$`)), type: 'error' }),
    ]);
  });

  it.each([
    ['verification', 'code'],
    ['recovery', 'code'],
    ['settings', 'password'],
  ])('in the see-other form an expired %s flow answers 303 to the fresh flow', async (kind, method) => {
    expect((await call('PUT', auth('/__test/identity/reply-forms'), { body: { expired_flow: 'see_other' } })).json).toEqual({
      expired_flow: 'see_other',
      recovery_code: 'continue_with',
    });
    const token = kind === 'settings' ? await login(ALICE.email, ALICE.password) : undefined;
    const flow = await createFlow(kind, { token });
    await advanceClock(60 * 60_000);

    const answer = await fetch(flow.ui.action, {
      method: 'POST',
      redirect: 'manual',
      headers: { 'Content-Type': 'application/json', ...(token && { Authorization: `Bearer ${token}` }) },
      body: JSON.stringify({ method, email: ALICE.email }),
    });
    expect(answer.status).toBe(303);
    const fresh = await call('GET', answer.headers.get('location')!, { token });
    expect(fresh.status).toBe(200);
    expect(fresh.json.id).not.toBe(flow.id);
    expect(fresh.json.ui.messages[0].text).toMatch(new RegExp(`^The ${kind} flow expired`));
  });

  it('login and registration answer 410 in the see-other form too, and a reset brings the 410 form back', async () => {
    await call('PUT', auth('/__test/identity/reply-forms'), { body: { expired_flow: 'see_other' } });
    const flow = await createFlow('login');
    await advanceClock(60 * 60_000);
    expect((await call('POST', flow.ui.action, { body: { method: 'password' } })).status).toBe(410);
    await call('POST', auth('/__test/reset'));
    expect((await call('GET', auth('/__test/identity/reply-forms'))).json).toEqual({ expired_flow: 'gone', recovery_code: 'continue_with' });
    expect((await call('PUT', auth('/__test/identity/reply-forms'), { body: { expired_flow: 'soon' } })).status).toBe(400);
  });
});
