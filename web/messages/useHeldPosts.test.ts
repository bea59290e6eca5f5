import { act, renderHook } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { toPost, useMessagesStore } from '../data';
import { useHeldPosts } from './useHeldPosts';

const post = (id: number) => toPost({ id: String(id), channelId: '5', content: `m${id}`, timestamp: '2026-01-01T00:00:00.000Z' });

describe('the held posts of the open feed', () => {
  let frames: FrameRequestCallback[] = [];
  const runFrame = () => {
    const due = frames;
    frames = [];
    for (const callback of due) callback(0);
  };
  beforeEach(() => {
    vi.useFakeTimers();
    vi.stubGlobal('requestAnimationFrame', (callback: FrameRequestCallback) => frames.push(callback));
    vi.stubGlobal('cancelAnimationFrame', () => undefined);
    useMessagesStore.getState().setActiveChannelId('5');
    useMessagesStore.getState().setChannelPosts('5', [post(1)], false);
  });
  afterEach(() => {
    vi.useRealTimers();
    vi.unstubAllGlobals();
    useMessagesStore.getState().resetSession();
  });

  it('shows a single new message at once and a burst after it in one render at the next frame', () => {
    let renders = 0;
    const { result } = renderHook(() => {
      renders += 1;
      return useHeldPosts();
    });
    vi.advanceTimersByTime(100);
    act(() => useMessagesStore.getState().addChannelPost('5', post(2)));
    expect(result.current.map((held) => held.id)).toEqual(['1', '2']);
    const before = renders;
    act(() => {
      for (let id = 3; id <= 50; id++) useMessagesStore.getState().addChannelPost('5', post(id));
    });
    expect(result.current).toHaveLength(2);
    act(runFrame);
    expect(result.current).toHaveLength(50);
    expect(renders - before).toBe(1);
  });

  it('shows a new window at once', () => {
    const { result } = renderHook(() => useHeldPosts());
    act(() => useMessagesStore.getState().addChannelPost('5', post(2)));
    act(() => useMessagesStore.getState().setChannelPosts('5', [post(7), post(8)], false));
    expect(result.current.map((held) => held.id)).toEqual(['7', '8']);
  });
});
