import { act, render } from '@testing-library/react';
import { afterEach, beforeEach, expect, test, vi } from 'vitest';
import { setSpeakingLevelReader, SPEAKING_POLL_MS, useLocalSpeaking } from './localSpeaking';

let level = 0;
const reader = vi.fn(() => level);

function Mark() {
  return <span data-speaking={useLocalSpeaking() || undefined} />;
}
const shown = (view: ReturnType<typeof render>) => view.container.querySelector('[data-speaking]') !== null;

beforeEach(() => {
  vi.useFakeTimers();
  level = 0;
  reader.mockClear();
});

afterEach(() => {
  setSpeakingLevelReader(null);
  vi.useRealTimers();
});

test('the level is read only while a mark is shown and the pipeline sends', () => {
  setSpeakingLevelReader(reader);
  vi.advanceTimersByTime(10 * SPEAKING_POLL_MS);
  expect(reader).not.toHaveBeenCalled();
  const view = render(<Mark />);
  vi.advanceTimersByTime(10 * SPEAKING_POLL_MS);
  expect(reader).toHaveBeenCalledTimes(10);
  view.unmount();
  vi.advanceTimersByTime(10 * SPEAKING_POLL_MS);
  expect(reader).toHaveBeenCalledTimes(10);
});

test('speaking shows at the next reading and falls back 500 ms after the level drops, or at once when the pipeline stops', () => {
  setSpeakingLevelReader(reader);
  const view = render(<Mark />);
  level = 0.2;
  act(() => vi.advanceTimersByTime(SPEAKING_POLL_MS));
  expect(shown(view)).toBe(true);
  level = 0.001;
  act(() => vi.advanceTimersByTime(400));
  expect(shown(view)).toBe(true);
  act(() => vi.advanceTimersByTime(200));
  expect(shown(view)).toBe(false);
  level = 0.2;
  act(() => vi.advanceTimersByTime(SPEAKING_POLL_MS));
  act(() => setSpeakingLevelReader(null));
  expect(shown(view)).toBe(false);
});
