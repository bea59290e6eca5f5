import { afterEach, describe, expect, it, vi } from 'vitest';
import { addVoicePresenceResyncListener } from '../data/realtime/voicePresenceSubscription';
import { useVoicePresenceStore } from '../data/stores/useVoicePresenceStore';
import { fakeBridge } from '../platform/testing/fakeBridge';
import { classifyPublication, connectVoicePresence, createVoicePresenceConnector, type VoicePresenceConnectorOperations } from './voicePresence';

vi.mock('../data/realtime/voicePresenceSubscription', () => ({ addVoicePresenceListener: vi.fn(), addVoicePresenceResyncListener: vi.fn(), subscribeVoicePresence: vi.fn() }));

function connector(failing: ReadonlySet<string> = new Set()) {
  const steps: string[] = [];
  const operations: VoicePresenceConnectorOperations = {
    onPublication: () => undefined,
    hydrate: async (serverId) => {
      steps.push(`hydrate ${serverId}`);
      if (failing.has(serverId)) throw new Error('snapshot failed');
    },
    clear: (serverId) => steps.push(`clear ${serverId}`),
  };
  const subscribe = async (serverId: string) => void steps.push(`subscribe ${serverId}`);
  return { steps, connection: createVoicePresenceConnector(operations, subscribe) };
}

afterEach(() => {
  useVoicePresenceStore.getState().reset();
  fakeBridge.reset();
});

/** The stream's news that it came back without what it missed, as the connector made last hears it. */
const streamCameBackUnrecovered = (serverId: string) => vi.mocked(addVoicePresenceResyncListener).mock.calls.at(-1)![0](serverId);

describe('the voice presence connector', () => {
  it('runs quick switches in order; the same server again only subscribes', async () => {
    const { steps, connection } = connector();
    await Promise.all([connection.connect('A'), connection.connect('B'), connection.connect('A'), connection.connect('A')]);
    expect(steps).toEqual(['hydrate A', 'subscribe A', 'clear A', 'hydrate B', 'subscribe B', 'clear B', 'hydrate A', 'subscribe A', 'subscribe A']);
    expect(connection.hydrationGeneration()).toBe(3);
  });

  it('after a failed switch from A to B, going back to A takes its snapshot again; the queue goes on', async () => {
    const { steps, connection } = connector(new Set(['B']));
    await connection.connect('A');
    await expect(connection.connect('B')).rejects.toThrow('snapshot failed');
    await connection.connect('A');
    expect(steps).toEqual(['hydrate A', 'subscribe A', 'clear A', 'hydrate B', 'hydrate A', 'subscribe A']);
  });

  it('after a reset (sign-out) the same server is hydrated again', async () => {
    const { steps, connection } = connector();
    await connection.connect('A');
    connection.reset();
    await connection.connect('A');
    expect(steps).toEqual(['hydrate A', 'subscribe A', 'hydrate A', 'subscribe A']);
  });
});

describe('a voice-presence stream that came back without what it missed', () => {
  it('takes the current server again, after the switches asked before it; news of another server is ignored', async () => {
    const { steps, connection } = connector();
    await connection.connect('A');
    const switched = connection.connect('B');
    streamCameBackUnrecovered('B');
    streamCameBackUnrecovered('A');
    await switched;
    await vi.waitFor(() => expect(connection.hydrationGeneration()).toBe(3));
    expect(steps).toEqual(['hydrate A', 'subscribe A', 'clear A', 'hydrate B', 'subscribe B', 'hydrate B']);
  });

  it('drops whoever left meanwhile, even from a channel the new snapshot no longer lists', async () => {
    let snapshot = [
      { channel_id: '70', participants: [{ user_id: '2', username: 'bob' }] },
      { channel_id: '71', participants: [{ user_id: '3', username: 'cat' }, { user_id: '2', username: 'bob' }] },
    ];
    fakeBridge.handle('api_fetch', () => ({ status: 200, body: JSON.stringify({ channels: snapshot }), headers: [] }));
    await connectVoicePresence('7');
    expect(Object.keys(useVoicePresenceStore.getState().byChannel)).toEqual(['7:70', '7:71']);

    snapshot = [{ channel_id: '71', participants: [{ user_id: '3', username: 'cat' }] }];
    streamCameBackUnrecovered('7');
    await vi.waitFor(() => expect(Object.keys(useVoicePresenceStore.getState().byChannel)).toEqual(['7:71']));
    expect(useVoicePresenceStore.getState().byChannel['7:71'].ids).toEqual(['3']);
  });
});

describe('voice presence publications', () => {
  it.each([
    ['a text', 'hello', 'ignored'],
    ['null', null, 'ignored'],
    ['a legacy participant event', { type: 'VOICE_PARTICIPANT_JOINED' }, 'legacy-participant'],
    ['an envelope', { event_id: 'e1' }, 'dispatch'],
    ['a camelCase envelope', { eventId: 'e1' }, 'dispatch'],
    ['anything else', { session: {} }, 'legacy-global-voice'],
  ])('%s is %s', (_case, data, kind) => {
    expect(classifyPublication(data)).toBe(kind);
  });
});
