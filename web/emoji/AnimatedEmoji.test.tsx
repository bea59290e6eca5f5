import { act, fireEvent, render } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, test, vi } from 'vitest';

// The player and the canvas are the engine's; here they are stand-ins that record what they are asked.
let starts = true;
const players: { container: Element; loop: boolean; destroyed: boolean; handlers: Record<string, (() => void)[]>; goToAndPlay: ReturnType<typeof vi.fn> }[] = [];
vi.mock('./lottiePlayer', () => ({
  loadLottiePlayer: () =>
    Promise.resolve({
      loadAnimation: ({ container, loop }: { container: Element; loop: boolean }) => {
        const player = { container, loop, destroyed: false, handlers: {} as Record<string, (() => void)[]>, goToAndPlay: vi.fn() };
        players.push(player);
        return {
          isLoaded: starts,
          addEventListener: (name: string, handler: () => void) => (player.handlers[name] ??= []).push(handler),
          removeEventListener: (name: string, handler: () => void) => {
            player.handlers[name] = (player.handlers[name] ?? []).filter((h) => h !== handler);
          },
          destroy: () => {
            player.destroyed = true;
          },
          goToAndPlay: player.goToAndPlay,
        };
      },
    }),
}));
let blank = true;
vi.mock('./canvasBlank', () => ({ isCanvasBlank: () => blank }));
const load = vi.fn((code: string) => Promise.resolve({ nm: code }));
vi.mock('./emojiAnimationCache', () => ({ loadEmojiAnimation: (code: string) => load(code) }));

const { AnimatedEmoji, VIEWPORT_SETTLE_MS } = await import('./AnimatedEmoji');

const emit = async (name: string) => {
  await act(async () => players[players.length - 1].handlers[name]?.slice().forEach((handler) => handler()));
};
const glyph = (container: HTMLElement) => container.querySelector('.AnimatedEmoji-glyph')!;
const settle = () => act(async () => {});

beforeEach(() => {
  players.length = 0;
  blank = true;
  starts = true;
  load.mockClear();
});
afterEach(() => {
  vi.useRealTimers();
  vi.unstubAllGlobals();
});

describe('AnimatedEmoji', () => {
  test.each(['none', 'always', 'hover', 'viewport'] as const)('an emoji without animation loads nothing (play "%s")', async (play) => {
    vi.stubGlobal('IntersectionObserver', vi.fn(() => ({ observe: vi.fn(), disconnect: vi.fn() })));
    const { container } = render(<AnimatedEmoji emoji="🏧" play={play} />);
    fireEvent.pointerEnter(container.firstChild!);
    await settle();
    expect(load).not.toHaveBeenCalled();
    expect(glyph(container).textContent).toBe('🏧');
  });

  test('on hover the glyph is hidden only once a frame with content is drawn, and comes back on leave', async () => {
    const { container } = render(<AnimatedEmoji emoji="❤" play="hover" loop={false} />);
    fireEvent.pointerEnter(container.firstChild!);
    await settle();
    expect(load).toHaveBeenCalledWith('2764_fe0f');
    expect(players[0].loop).toBe(false);
    await emit('drawnFrame');
    expect(glyph(container).hasAttribute('data-hidden')).toBe(false);
    blank = false;
    await emit('drawnFrame');
    expect(glyph(container).hasAttribute('data-hidden')).toBe(true);

    fireEvent.pointerLeave(container.firstChild!);
    await settle();
    expect(players[0].destroyed).toBe(true);
    expect(glyph(container).hasAttribute('data-hidden')).toBe(false);
  });

  test('a non-looping run that ends blank shows the glyph again; a click replays when asked to', async () => {
    const { container } = render(<AnimatedEmoji emoji="😀" play="always" loop={false} replayOnClick />);
    await settle();
    blank = false;
    await emit('drawnFrame');
    blank = true;
    await emit('complete');
    expect(glyph(container).hasAttribute('data-hidden')).toBe(false);
    fireEvent.click(container.firstChild!);
    expect(players[0].goToAndPlay).toHaveBeenCalledWith(0, true);
  });

  test('in "viewport" mode it plays once at least a fifth has stayed in view a moment, and starts over on coming back', async () => {
    vi.useFakeTimers();
    let report: (entries: { isIntersecting: boolean }[]) => void = () => {};
    const observer = vi.fn((callback: typeof report, options: IntersectionObserverInit) => {
      report = callback;
      expect(options.threshold).toBe(0.2);
      return { observe: vi.fn(), disconnect: vi.fn() };
    });
    vi.stubGlobal('IntersectionObserver', observer);
    const seen = async (...entries: boolean[]) => {
      await act(async () => report(entries.map((isIntersecting) => ({ isIntersecting }))));
    };
    const wait = (ms: number) => act(async () => vi.advanceTimersByTime(ms));
    render(<AnimatedEmoji emoji="😀" play="viewport" />);
    // Flying past, as in a fast scroll, starts nothing.
    await seen(true);
    await wait(VIEWPORT_SETTLE_MS - 1);
    await seen(false);
    await wait(VIEWPORT_SETTLE_MS);
    expect(players).toHaveLength(0);
    await seen(true);
    await wait(VIEWPORT_SETTLE_MS);
    expect(players).toHaveLength(1);
    await seen(true, false);
    expect(players[0].destroyed).toBe(true);
    await seen(true);
    await wait(VIEWPORT_SETTLE_MS);
    expect(players).toHaveLength(2);
  });

  test('a failed load warns and keeps the glyph; the next activation tries again', async () => {
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => {});
    load.mockImplementationOnce(() => Promise.reject(new Error('emoji animation 1f600: HTTP 404')));
    const { container } = render(<AnimatedEmoji emoji="😀" play="hover" />);
    fireEvent.pointerEnter(container.firstChild!);
    await settle();
    expect(warn).toHaveBeenCalledWith('emoji animation failed', '😀', expect.any(Error));
    fireEvent.pointerLeave(container.firstChild!);
    fireEvent.pointerEnter(container.firstChild!);
    await settle();
    expect(load).toHaveBeenCalledTimes(2);
    expect(players).toHaveLength(1);
  });

  test('an animation the player cannot start is dropped with a warning, and the glyph stays', async () => {
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => {});
    starts = false;
    const { container } = render(<AnimatedEmoji emoji="🤪" play="always" />);
    await settle();
    expect(players[0].destroyed).toBe(true);
    expect(warn).toHaveBeenCalledWith('emoji animation failed', '🤪', expect.any(Error));
    expect(glyph(container).hasAttribute('data-hidden')).toBe(false);
  });
});
