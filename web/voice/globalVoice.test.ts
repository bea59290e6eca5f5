import { afterEach, describe, expect, it, vi } from 'vitest';
import { User } from '../data/records/users';
import { addVoicePresenceResyncListener } from '../data/realtime/voicePresenceSubscription';
import { useSessionStore } from '../data/session/useSessionStore';
import { useGlobalVoiceSessionsStore } from '../data/stores/useGlobalVoiceSessionsStore';
import { fakeBridge } from '../platform/testing/fakeBridge';
import { connectGlobalVoice } from './globalVoice';

vi.mock('../data/realtime/voicePresenceSubscription', () => ({ addVoicePresenceListener: vi.fn(), addVoicePresenceResyncListener: vi.fn(), subscribeVoicePresence: vi.fn() }));

const LIST = '/api/v1/servers/7/global-voice/sessions/active';
const session = (id: string) => ({ id, server_id: '7', broadcaster_user_id: '42', broadcaster_channel_id: '70', started_at: '1' });

function answerSessions(...ids: string[]) {
  fakeBridge.handle('api_fetch', ({ req }) => {
    const { path } = req as { path: string };
    return { status: 200, body: JSON.stringify(path === LIST ? { sessions: ids.map(session) } : {}), headers: [] };
  });
}
const listings = () => fakeBridge.callsOf('api_fetch').filter(({ req }) => (req as { path: string }).path === LIST).length;
const heldSessions = () => Object.keys(useGlobalVoiceSessionsStore.getState().byServer['7'] ?? {});

afterEach(() => fakeBridge.reset());

describe('global voice across a sign-out', () => {
  it("drops the previous user's sessions and takes a snapshot when the same server opens again", async () => {
    useSessionStore.getState().setMe(User.fromJSON({ id: '1', username: 'ann' }));
    answerSessions('s1');
    await connectGlobalVoice('7');
    expect(heldSessions()).toEqual(['s1']);

    useSessionStore.getState().setMe(null);
    expect(heldSessions()).toEqual([]);

    useSessionStore.getState().setMe(User.fromJSON({ id: '2', username: 'ben' }));
    answerSessions('s2');
    await connectGlobalVoice('7');
    expect(listings()).toBe(2);
    expect(heldSessions()).toEqual(['s2']);
  });
});

describe('global voice after the stream came back without what it missed', () => {
  it('lists the active sessions again: one that ended meanwhile is no longer shown as broadcasting', async () => {
    useSessionStore.getState().setMe(null);
    useSessionStore.getState().setMe(User.fromJSON({ id: '1', username: 'ann' }));
    answerSessions('s1', 's2');
    await connectGlobalVoice('7');
    expect(heldSessions()).toEqual(['s1', 's2']);

    answerSessions('s2');
    for (const [listener] of vi.mocked(addVoicePresenceResyncListener).mock.calls) listener('7');
    await vi.waitFor(() => expect(heldSessions()).toEqual(['s2']));
  });
});
