import { describe, expect, test } from 'vitest';
import { DEFAULT_SEED_PASSWORD } from '../local-service/src/config';
import { signIn, waitForSignedInArea, waitForSignInPage } from './support/accountFlow';
import type { RunningApp } from './support/launchApp';
import { invokeForValue } from './support/pageBridge';
import { twoPeople } from './support/twoPeople';

// Two people on one machine: the second app instance runs on a session bus of its own, so each
// keeps its own session secret across restarts.
describe('two app instances, two people', () => {
  const people = twoPeople();

  const signedInUsername = async (app: RunningApp) => {
    await waitForSignedInArea(app.page);
    const me = await invokeForValue<{ body: string }>(app.page, 'api_fetch', { req: { method: 'GET', path: '/api/users/@me' } });
    return (JSON.parse(me.body) as { username: string }).username;
  };

  test('each instance signs in as its own person and stays so after a restart', async () => {
    const { alice, bob } = people;
    await waitForSignInPage(alice.page);
    await waitForSignInPage(bob.page);
    await signIn(alice.page, 'alice@vorn.example', DEFAULT_SEED_PASSWORD);
    await signIn(bob.page, 'bob@vorn.example', DEFAULT_SEED_PASSWORD);
    expect(await signedInUsername(alice)).toBe('alice');
    expect(await signedInUsername(bob)).toBe('bob');

    const aliceAgain = await people.restart('alice');
    const bobAgain = await people.restart('bob');
    expect(await signedInUsername(aliceAgain)).toBe('alice');
    expect(await signedInUsername(bobAgain)).toBe('bob');
  });
});
