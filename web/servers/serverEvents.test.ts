import { act, renderHook } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { useServerEventsStore, type ServerEventView } from '../data/stores/useServerEventsStore';
import { fakeBridge } from '../platform/testing/fakeBridge';
import {
  eventClockDelay,
  getEventsSeenWatermark,
  initEventsSeenWatermark,
  isServerEventUnseen,
  loadServerEvents,
  markServerEventsSeen,
  resetServerEvents,
  serversWithDeniedEvents,
  setEventsSeenUser,
  useHasUnseenEvents,
} from './serverEvents';
import { holdApi, settle } from './testing/heldApi';

const view = (id: string, startsAt: number, extra: Partial<ServerEventView> = {}): ServerEventView => ({
  id,
  serverId: 's',
  name: id,
  description: '',
  startsAt,
  endsAt: startsAt + 100,
  createdBy: '1',
  createdAt: 0,
  updatedAt: 0,
  ...extra,
});
const wire = (id: string) => ({ id, server_id: 's', name: id, starts_at: '10', ends_at: '20', created_at: '1', updated_at: '1' });
const EVENTS = '/api/v1/servers/s/events';
const held = () => (useServerEventsStore.getState().byServerId.s ?? []).map((event) => event.id);

afterEach(() => {
  resetServerEvents();
  fakeBridge.reset();
  vi.useRealTimers();
});

describe('the events store', () => {
  it('orders by start, then numeric ids by length; ignores older updates, takes equal ones', () => {
    const store = useServerEventsStore.getState();
    store.upsert(view('10', 5));
    store.upsert(view('9', 5));
    store.upsert(view('1', 9));
    expect(held()).toEqual(['9', '10', '1']);
    store.upsert(view('9', 5, { name: 'new', updatedAt: 3 }));
    store.upsert(view('9', 5, { name: 'older', updatedAt: 2 }));
    store.upsert(view('9', 5, { name: 'same time', updatedAt: 3 }));
    expect(useServerEventsStore.getState().byServerId.s[0].name).toBe('same time');
  });
});

describe('loading a server\'s events', () => {
  let api: ReturnType<typeof holdApi>;
  beforeEach(() => {
    api = holdApi();
  });

  it('asks again when a realtime change arrived during the request, at most three requests in all', async () => {
    const load = loadServerEvents('s');
    expect(loadServerEvents('s')).toBe(load);
    for (let request = 0; request < 3; request++) {
      await settle();
      useServerEventsStore.getState().upsert(view(`rt${request}`, 1));
      api.take(EVENTS).answer(200, { events: [wire(`e${request}`)] });
    }
    await load;
    expect(api.held).toEqual([]);
    expect(held()).toEqual(['e2']);
    expect(useServerEventsStore.getState().status.s).toBe('ready');
  });

  it('marks PERMISSION_DENIED as denied, other failures as error only without a list', async () => {
    const denied = loadServerEvents('s');
    api.take(EVENTS).answer(403, { code: 7, message: 'no', details: [] });
    await denied;
    expect(serversWithDeniedEvents()).toEqual(['s']);
    useServerEventsStore.getState().replaceAll('s', [view('1', 1)]);
    useServerEventsStore.getState().setStatus('s', 'ready');
    const failing = loadServerEvents('s');
    api.take(EVENTS).answer(500, { code: 13, message: 'down', details: [] });
    await failing;
    expect(useServerEventsStore.getState().status.s).toBe('ready');
  });

  it('a load that ends after sign-out changes nothing', async () => {
    const load = loadServerEvents('s');
    resetServerEvents();
    api.take(EVENTS).answer(200, { events: [wire('1')] });
    await load;
    expect(useServerEventsStore.getState().byServerId).toEqual({});
  });
});

describe('the event clock', () => {
  it.each([
    ['an event ending in 10 s', [10_000], 10_500],
    ['no event', [], 60_000],
    ['an event ending in 0.2 s', [200], 1_000],
    ['an event ending in two minutes', [120_000], 60_000],
    ['an event already over', [-5], 60_000],
  ])('%s', (_case, endsIn, delay) => {
    const now = 1_000_000;
    const events = endsIn.map((ms, i) => view(String(i), 0, { endsAt: now + ms }));
    expect(eventClockDelay(now, { s: events })).toBe(delay);
  });
});

describe('the seen watermark', () => {
  beforeEach(() => {
    localStorage.clear();
    setEventsSeenUser('u1');
  });
  afterEach(() => setEventsSeenUser(null));

  it('is kept per user in local storage; an unreadable value counts as none', () => {
    localStorage.setItem('vorn.events.seen.u1.s', 'abc');
    expect(getEventsSeenWatermark('s')).toBeUndefined();
    expect(isServerEventUnseen('s', 1)).toBe(true);
    vi.useFakeTimers({ now: 5_000 });
    initEventsSeenWatermark('s');
    expect(localStorage.getItem('vorn.events.seen.u1.s')).toBe('5000');
    expect(isServerEventUnseen('s', 4_000)).toBe(false);
    expect(isServerEventUnseen('s', 6_000)).toBe(true);
    setEventsSeenUser('u2');
    expect(getEventsSeenWatermark('s')).toBeUndefined();
  });

  it('moves to the newest creation time, never back', () => {
    vi.useFakeTimers({ now: 5_000 });
    useServerEventsStore.getState().replaceAll('s', [view('1', 0, { createdAt: 9_000 })]);
    markServerEventsSeen('s');
    expect(getEventsSeenWatermark('s')).toBe(9_000);
    useServerEventsStore.getState().replaceAll('s', []);
    markServerEventsSeen('s');
    expect(getEventsSeenWatermark('s')).toBe(9_000);
  });
});

describe('the unseen-events indicator', () => {
  beforeEach(() => {
    localStorage.clear();
    setEventsSeenUser('u1');
  });
  afterEach(() => setEventsSeenUser(null));

  // Mounted alone, as on the home and direct pages, where no list of events keeps the clock going.
  it.each([
    ['an event that ended', 10_000, 11_000, false],
    ['an event still running', 120_000, 61_000, true],
    ['an event that ended after a minute', 120_000, 121_000, false],
  ])('%s', async (_case, endsIn, elapsed, lit) => {
    vi.useFakeTimers({ now: 1_000_000 });
    initEventsSeenWatermark('s');
    useServerEventsStore.getState().replaceAll('s', [view('1', 1_000_000, { createdAt: 1_000_001, endsAt: 1_000_000 + endsIn })]);
    const { result, unmount } = renderHook(() => useHasUnseenEvents('s'));
    expect(result.current).toBe(true);
    await act(() => vi.advanceTimersByTimeAsync(elapsed));
    expect(result.current).toBe(lit);
    unmount();
  });
});
