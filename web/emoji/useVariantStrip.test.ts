import { act, renderHook } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, test, vi } from 'vitest';
import type { EmojiDataset } from './emojiDataset';
import { EMOJI_LONG_PRESS_MS, useVariantStrip } from './useVariantStrip';

// Record 0 has tone variants, record 1 has none.
const dataset = {
  emojis: [
    { c: '👍', n: ['', ''], g: 1, t: ['👍🏻', '👍🏼', '👍🏽', '👍🏾', '👍🏿'] },
    { c: '😀', n: ['', ''], g: 0 },
  ],
} as unknown as EmojiDataset;

function emojiButton(index: number): HTMLElement {
  const button = document.createElement('button');
  button.dataset.emoji = String(index);
  document.body.append(button);
  return button;
}

describe('the long-press mark of the variant strip', () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => {
    vi.useRealTimers();
    document.body.replaceChildren();
  });

  function longPressOpened() {
    const panel = { current: document.body };
    const { result } = renderHook(() => useVariantStrip(dataset, panel));
    const target = emojiButton(0);
    act(() => result.current.listHandlers.onPointerDown({ button: 0, target } as unknown as React.PointerEvent));
    act(() => void vi.advanceTimersByTime(EMOJI_LONG_PRESS_MS));
    expect(result.current.strip?.index).toBe(0);
    return result;
  }

  test('a long press released on its emoji makes the following click no pick', () => {
    const strip = longPressOpened();
    expect(strip.current.consumeLongPress()).toBe(true);
    expect(strip.current.consumeLongPress()).toBe(false);
  });

  test.each([
    ['a click on the covering layer', (strip: ReturnType<typeof longPressOpened>) => strip.current.close()],
    [
      'a right click on the layer over an emoji without variants',
      (strip: ReturnType<typeof longPressOpened>) => {
        const plain = emojiButton(1);
        document.elementsFromPoint = () => [plain];
        strip.current.retarget({ preventDefault: () => {}, clientX: 1, clientY: 1 } as unknown as React.MouseEvent);
      },
    ],
  ])('once the strip is closed by %s, the next click on an emoji is a pick', (_, closeIt) => {
    const strip = longPressOpened();
    act(() => closeIt(strip));
    expect(strip.current.strip).toBeNull();
    expect(strip.current.consumeLongPress()).toBe(false);
  });
});
