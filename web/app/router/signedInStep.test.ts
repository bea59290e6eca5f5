import '../../platform/testing/fakeBridge';
import { beforeEach, describe, expect, it, vi } from 'vitest';

// Each case starts with no feature loaded: the loaders ran before the feature's chunk came in.
beforeEach(() => vi.resetModules());

async function freshModules() {
  const [{ provideRealtimeNeighbours }, { useSessionStore }, { User }, { signedInStep }] = await Promise.all([
    import('../../data/realtime/realtimeNeighbours'),
    import('../../data/session/useSessionStore'),
    import('../../data/records/users'),
    import('./signedInStep'),
  ]);
  const signIn = (id: string) => useSessionStore.getState().setMe(User.fromJSON({ id, username: `user${id}` }));
  return { provideRealtimeNeighbours, signIn, signOut: () => useSessionStore.getState().setMe(null), signedInStep };
}

describe("a loader's step of a feature whose code may not be in yet", () => {
  it.each([
    ['the feature is in before the step', ['provide', 'step'], ['7']],
    ['the feature comes in after the step', ['step', 'provide'], ['7']],
    ['the feature comes in after the user signed out', ['step', 'sign out', 'provide'], []],
    ['the feature comes in after another user signed in', ['step', 'sign out', 'sign in 8', 'provide'], []],
  ])('%s', async (_case, order, expected) => {
    const m = await freshModules();
    const marked: string[] = [];
    m.signIn('7');
    for (const action of order) {
      if (action === 'provide') m.provideRealtimeNeighbours({ setEventsSeenUser: (userId) => void marked.push(String(userId)) });
      else if (action === 'step') m.signedInStep('setEventsSeenUser', '7', (setEventsSeenUser) => setEventsSeenUser('7'));
      else if (action === 'sign out') m.signOut();
      else m.signIn(action.slice('sign in '.length));
    }
    expect(marked).toEqual(expected);
  });
});
