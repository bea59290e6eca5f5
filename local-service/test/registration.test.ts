import { describe, expect, it } from 'vitest';
import { ALICE, CAROL, call, otherCode, useLocalService, type Json } from './harness';

const fieldMessages = (flow: Json, name: string) =>
  flow.ui.nodes.find((node: { attributes: { name: string } }) => node.attributes.name === name)?.messages;

const DANA = { birthday: '2000-01-31', display_name: 'Dana', email: 'dana@vorn.example' };

describe('registration and e-mail verification', () => {
  const { env, auth, createFlow, latestCode } = useLocalService();

  it('registers, signs in and verifies the address with the code it sent', async () => {
    const flow = await createFlow('registration');
    const answer = await call('POST', flow.ui.action, { body: { method: 'password', password: 'a-strong-secret', traits: DANA } });
    expect(answer.status).toBe(200);
    const token = answer.json.session_token;
    expect(answer.json.identity.traits).toEqual(DANA);
    const [setToken, showVerification] = answer.json.continue_with;
    expect(setToken).toEqual({ action: 'set_ory_session_token', ory_session_token: token });
    expect(showVerification).toMatchObject({ action: 'show_verification_ui', flow: { verifiable_address: DANA.email } });
    const verificationAction = auth(`/self-service/verification?flow=${showVerification.flow.id}`);

    const unverified = await call('GET', auth('/sessions/whoami'), { token });
    expect(unverified.json.identity.verifiable_addresses[0]).toMatchObject({ verified: false, status: 'sent' });
    expect(unverified.json.identity.verifiable_addresses[0]).not.toHaveProperty('verified_at');

    const code = await latestCode(DANA.email, 'verification');
    expect(code).toMatch(/^\d{6}$/);
    expect(env.lines.map((line) => JSON.parse(line))).toContainEqual(expect.objectContaining({ event: 'code', kind: 'verification', email: DANA.email, code }));

    const wrong = await call('POST', verificationAction, { body: { code: otherCode(code), method: 'code' } });
    expect(wrong.status).toBe(200);
    expect(wrong.json.state).toBe('sent_email');
    expect(wrong.json.ui.messages).toEqual([
      { id: 4070006, text: 'The verification code is invalid or has already been used. Please try again.', type: 'error' },
    ]);

    const right = await call('POST', verificationAction, { body: { code, method: 'code' } });
    expect(right.status).toBe(200);
    expect(right.json.state).toBe('passed_challenge');
    expect(right.json.ui.messages[0]).toMatchObject({ id: 1080002, type: 'success' });

    const verified = await call('GET', auth('/sessions/whoami'), { token });
    expect(verified.json.identity.verifiable_addresses[0]).toMatchObject({ verified: true, status: 'completed', verified_at: expect.any(String) });
  });

  it.each([
    ['an address that has an account', { traits: { ...DANA, email: ALICE.email.toUpperCase() } }, (flow: Json) =>
      expect(flow.ui.messages).toEqual([
        { id: 4000007, text: 'An account with the same identifier (email, phone, username, ...) exists already.', type: 'error' },
      ])],
    ['a short password', { password: 'short' }, (flow: Json) =>
      expect(fieldMessages(flow, 'password')).toEqual([
        { id: 4000032, text: 'The password must be at least 8 characters long, but got 5.', type: 'error', context: { min_length: 8, actual_length: 5 } },
      ])],
    ['a password like the address', { password: 'dana@vorn.example!' }, (flow: Json) =>
      expect(fieldMessages(flow, 'password')[0]).toMatchObject({ id: 4000031, text: 'The password can not be used because it is too similar to the identifier.' })],
    ['an address that is not one', { traits: { ...DANA, email: 'dana' } }, (flow: Json) =>
      expect(fieldMessages(flow, 'traits.email')[0]).toMatchObject({ id: 4000001, text: '"dana" is not valid "email"' })],
    ['a missing birthday', { traits: { display_name: DANA.display_name, email: DANA.email } }, (flow: Json) =>
      expect(fieldMessages(flow, 'traits.birthday')[0]).toMatchObject({ id: 4000002, text: 'Property birthday is missing.' })],
    ['a birthday in the future', { traits: { ...DANA, birthday: '2030-01-31' } }, (flow: Json) =>
      expect(fieldMessages(flow, 'traits.birthday')[0]).toMatchObject({ id: 4000001, text: '"2030-01-31" is not valid "date"' })],
    ['a birthday that no calendar has', { traits: { ...DANA, birthday: '2000-02-30' } }, (flow: Json) =>
      expect(fieldMessages(flow, 'traits.birthday')[0]).toMatchObject({ id: 4000001, text: '"2000-02-30" is not valid "date"' })],
  ])('refuses %s with 400 and the message where the form shows it', async (_case, change, check) => {
    const flow = await createFlow('registration');
    const answer = await call('POST', flow.ui.action, { body: { method: 'password', password: 'a-strong-secret', traits: DANA, ...change } });
    expect(answer.status).toBe(400);
    expect(answer.json.id).toBe(flow.id);
    check(answer.json);
    expect(answer.text).not.toContain('a-strong-secret');
  });

  it('sends a verification code on request and takes no sixth code submission', async () => {
    const flow = await createFlow('verification');
    const sent = await call('POST', flow.ui.action, { body: { email: CAROL.email, method: 'code' } });
    expect(sent.status).toBe(200);
    expect(sent.json.state).toBe('sent_email');
    expect(sent.json.ui.messages[0].id).toBe(1080003);
    const code = await latestCode(CAROL.email, 'verification');

    for (let attempt = 0; attempt < 5; attempt++) {
      expect((await call('POST', flow.ui.action, { body: { code: otherCode(code), method: 'code' } })).json.ui.messages[0].id).toBe(4070006);
    }
    const refused = await call('POST', flow.ui.action, { body: { code, method: 'code' } });
    expect(refused.status).toBe(410);
    expect(refused.json.error.id).toBe('self_service_flow_replaced');
  });
});
