import { describe, expect, it } from 'vitest';
import { BOB, call, otherCode, useLocalService } from './harness';

describe('recovery by code', () => {
  const { auth, createFlow, login, latestCode, advanceClock } = useLocalService();

  async function requestCode(email: string) {
    const flow = await createFlow('recovery');
    const sent = await call('POST', flow.ui.action, { body: { email, method: 'code' } });
    expect(sent.status).toBe(200);
    return { action: flow.ui.action as string, sent: sent.json };
  }

  it('hands over a session and a settings flow for the new password', async () => {
    const { action, sent } = await requestCode(BOB.email);
    expect(sent.state).toBe('sent_email');
    expect(sent.ui.messages[0].id).toBe(1060003);
    const code = await latestCode(BOB.email, 'recovery');

    const wrong = await call('POST', action, { body: { code: otherCode(code), method: 'code' } });
    expect(wrong.status).toBe(200);
    expect(wrong.json.continue_with).toBeUndefined();
    expect(wrong.json.ui.messages).toEqual([
      { id: 4060006, text: 'The recovery code is invalid or has already been used. Please try again.', type: 'error' },
    ]);

    const right = await call('POST', action, { body: { code, method: 'code' } });
    expect(right.status).toBe(200);
    expect(right.json.state).toBe('passed_challenge');
    const [setToken, showSettings] = right.json.continue_with;
    expect(setToken).toEqual({ action: 'set_ory_session_token', ory_session_token: expect.stringMatching(/^ory_st_/) });
    expect(showSettings).toEqual({ action: 'show_settings_ui', flow: { id: expect.any(String) } });
    const token = setToken.ory_session_token;
    expect((await call('GET', auth('/sessions/whoami'), { token })).json.identity.traits.email).toBe(BOB.email);

    const saved = await call('POST', auth(`/self-service/settings?flow=${showSettings.flow.id}`), {
      token,
      body: { method: 'password', password: 'a-new-bob-secret' },
    });
    expect(saved.status).toBe(200);
    expect(saved.json.state).toBe('success');
    expect(saved.json.ui.messages).toEqual([{ id: 1050001, text: 'Your changes have been saved!', type: 'success' }]);
    await expect(login(BOB.email, BOB.password)).rejects.toThrow('400');
    await expect(login(BOB.email, 'a-new-bob-secret')).resolves.toMatch(/^ory_st_/);
  });

  it('in the browser-location form answers the right code with 422 naming the settings flow, the session still handed over', async () => {
    await call('PUT', auth('/__test/identity/reply-forms'), { body: { recovery_code: 'browser_location_change' } });
    const { action } = await requestCode(BOB.email);
    const right = await call('POST', action, { body: { code: await latestCode(BOB.email, 'recovery'), method: 'code' } });
    expect(right.status).toBe(422);
    expect(right.json.error).toMatchObject({ id: 'browser_location_change_required', code: 422 });
    const settingsAddress: string = right.json.redirect_browser_to;
    expect(settingsAddress).toMatch(new RegExp(`^${auth('/self-service/settings')}\\?flow=[\\w-]+$`));
    const [setToken] = right.json.continue_with;
    const saved = await call('POST', settingsAddress, {
      token: setToken.ory_session_token,
      body: { method: 'password', password: 'a-new-bob-secret' },
    });
    expect(saved.json.state).toBe('success');
  });

  it('answers an unknown address like any other, without sending a code', async () => {
    const { sent } = await requestCode('nobody@vorn.example');
    expect(sent.state).toBe('sent_email');
    expect((await call('GET', auth('/__test/codes?email=nobody@vorn.example'))).status).toBe(404);
  });

  it('refuses a sixth code submission with the "submitted too often" message', async () => {
    const { action } = await requestCode(BOB.email);
    const code = await latestCode(BOB.email, 'recovery');
    for (let attempt = 0; attempt < 5; attempt++) await call('POST', action, { body: { code: otherCode(code), method: 'code' } });
    const refused = await call('POST', action, { body: { code, method: 'code' } });
    expect(refused.status).toBe(400);
    expect(refused.json.ui.messages[0].text).toBe('The request was submitted too often. Please request another code.');
  });

  it('answers 410 with a fresh flow to a code past its lifespan', async () => {
    const { action } = await requestCode(BOB.email);
    const code = await latestCode(BOB.email, 'recovery');
    await advanceClock(15 * 60_000);
    const answer = await call('POST', action, { body: { code, method: 'code' } });
    expect(answer.status).toBe(410);
    expect(answer.json.error).toMatchObject({ id: 'self_service_flow_expired', code: 410, status: 'Gone' });
    expect(answer.json.use_flow_id).not.toBe(new URL(action).searchParams.get('flow'));
  });
});
