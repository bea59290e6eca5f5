import { act, render, renderHook } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { create } from 'zustand';
import { entityStore, type EntityState } from './entityStore';
import { camelizeKeys, snakeizeKeys } from './keyCase';
import { randomId } from './randomId';
import { stopEvent } from './stopEvent';
import { useCountdown } from './useCountdown';
import { useWindowActive } from './useWindowActive';

interface Row {
  id: string;
  name?: string;
  extra?: number;
}

function rowStore() {
  const store = create<EntityState<Row>>()((set, get) => entityStore<Row>(set, get));
  const published = vi.fn();
  store.subscribe(published);
  return { store, published, state: () => ({ ids: store.getState().ids, byId: store.getState().byId }) };
}

afterEach(() => vi.useRealTimers());

describe('entityStore', () => {
  it('replaces a stored record whole in its place', () => {
    const { store, state } = rowStore();
    store.getState().addOrUpdateMany([{ id: 'a', name: 'A', extra: 1 }, { id: 'b' }]);
    store.getState().addOrUpdate({ id: 'a', name: 'A2' });
    expect(state()).toEqual({ ids: ['a', 'b'], byId: { a: { id: 'a', name: 'A2' }, b: { id: 'b' } } });
    expect(store.getState().getById('a')).toEqual({ id: 'a', name: 'A2' });
    expect(store.getState().getById('constructor')).toBeUndefined();
  });

  it.each(['addOrUpdateMany', 'replaceAll'] as const)('%s of a, b, a keeps the first place and the last record', (operation) => {
    const { store, state } = rowStore();
    store.getState().addOrUpdate({ id: 'z' });
    store.getState()[operation]([{ id: 'a', name: '1' }, { id: 'b' }, { id: 'a', name: '2' }]);
    const ids = operation === 'replaceAll' ? ['a', 'b'] : ['z', 'a', 'b'];
    expect(state().ids).toEqual(ids);
    expect(state().byId.a).toEqual({ id: 'a', name: '2' });
    expect(Object.keys(state().byId).sort()).toEqual([...ids].sort());
  });

  it('publishes every change but a removal of a missing id', () => {
    const { store, published } = rowStore();
    store.getState().clear();
    store.getState().addOrUpdateMany([]);
    store.getState().remove('missing');
    expect(published).toHaveBeenCalledTimes(2);
    store.getState().addOrUpdate({ id: 'a' });
    store.getState().remove('a');
    expect(published).toHaveBeenCalledTimes(4);
    expect(store.getState().ids).toEqual([]);
  });
});

describe('key conversion', () => {
  it('converts keys at every depth and leaves other values alone', () => {
    const when = new Date(0);
    const tags = new Map([['a_b', 1]]);
    const converted = camelizeKeys<Record<string, unknown>[]>([
      { user_id: '1', self__mute: true, _private: 1, trailing_: 2, before_Capital: 3, item_2: 4, nested: [{ deep_key: when, tag_map: tags }] },
    ]);
    expect(converted).toEqual([
      { userId: '1', selfMute: true, _private: 1, trailing_: 2, before_Capital: 3, item2: 4, nested: [{ deepKey: when, tagMap: tags }] },
    ]);
    expect((converted[0].nested as { deepKey: Date }[])[0].deepKey).toBe(when);
    expect(snakeizeKeys({ displayName: 'x', Avatar: { iconId: 1 } })).toEqual({ display_name: 'x', _avatar: { icon_id: 1 } });
  });

  it('keeps the later value of two keys that become the same', () => {
    expect(camelizeKeys({ userId: 1, user_id: 2 })).toEqual({ userId: 2 });
  });
});

describe('randomId', () => {
  it('is a UUID where the platform has one, else time and random hex digits', () => {
    expect(randomId()).toMatch(/^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$/);
    vi.stubGlobal('crypto', {});
    try {
      expect(randomId()).toMatch(/^\d+-[0-9a-f]+$/);
    } finally {
      vi.unstubAllGlobals();
    }
  });
});

describe('useCountdown', () => {
  it('counts down once a second, shows 0:00 for one render and then ends', () => {
    vi.useFakeTimers();
    const rendered: (string | null)[] = [];
    const { result } = renderHook(() => {
      const countdown = useCountdown();
      if (rendered[rendered.length - 1] !== countdown.formatted) rendered.push(countdown.formatted);
      return countdown;
    });
    act(() => result.current.start());
    for (let tick = 0; tick < 125; tick++) act(() => vi.advanceTimersByTime(1000));
    // null, 2:00 … 0:00 (121 values, each shown), null
    expect(rendered).toHaveLength(123);
    expect(rendered.slice(0, 4)).toEqual([null, '2:00', '1:59', '1:58']);
    expect(rendered).toContain('1:00');
    expect(rendered.slice(-3)).toEqual(['0:01', '0:00', null]);
  });

  it('restarts from the new value when started again', () => {
    vi.useFakeTimers();
    const { result } = renderHook(() => useCountdown());
    act(() => result.current.start(5));
    act(() => vi.advanceTimersByTime(2000));
    act(() => result.current.start(59));
    expect(result.current.formatted).toBe('0:59');
  });
});

describe('useWindowActive', () => {
  it('is true only while the document is visible and focused', () => {
    let visibility: DocumentVisibilityState = 'visible';
    let focused = true;
    vi.spyOn(document, 'visibilityState', 'get').mockImplementation(() => visibility);
    vi.spyOn(document, 'hasFocus').mockImplementation(() => focused);
    const { result, unmount } = renderHook(() => useWindowActive());
    expect(result.current).toBe(true);
    act(() => {
      visibility = 'hidden';
      window.dispatchEvent(new Event('visibilitychange'));
    });
    expect(result.current).toBe(false);
    act(() => {
      visibility = 'visible';
      focused = false;
      window.dispatchEvent(new Event('blur'));
    });
    expect(result.current).toBe(false);
    act(() => {
      focused = true;
      window.dispatchEvent(new Event('focus'));
    });
    expect(result.current).toBe(true);
    unmount();
    vi.restoreAllMocks();
  });
});

describe('stopEvent', () => {
  it('keeps a button click from reaching the row', () => {
    const onRow = vi.fn();
    const { getByRole } = render(
      <div onClick={onRow}>
        <a href="#x" role="button" onClick={stopEvent()}>
          act
        </a>
      </div>,
    );
    const click = new MouseEvent('click', { bubbles: true, cancelable: true });
    getByRole('button').dispatchEvent(click);
    expect(onRow).not.toHaveBeenCalled();
    expect(click.defaultPrevented).toBe(true);
  });
});
