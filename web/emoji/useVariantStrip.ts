// The tone-variant strip of the picker: opened on an emoji with variants by a right click or a
// 400 ms primary-button press, placed above the emoji inside the panel, moved or closed from
// the layer that covers the panel while it is open.
import { useCallback, useEffect, useRef, useState, type RefObject } from 'react';
import type { EmojiDataset } from './emojiDataset';

export const EMOJI_LONG_PRESS_MS = 400;
/** Distance the strip keeps from the emoji above which it opens and from the panel's sides. */
export const VARIANT_STRIP_MARGIN = 4;

export interface VariantStrip {
  index: number;
  /** The emoji button's centre, from the panel's left edge. */
  centre: number;
  /** The strip's bottom edge, from the panel's bottom edge. */
  bottom: number;
}

function emojiButtonOf(target: EventTarget | null): HTMLElement | null {
  return target instanceof Element ? target.closest<HTMLElement>('[data-emoji]') : null;
}

/** The strip's horizontal centre kept `VARIANT_STRIP_MARGIN` inside the panel, or the panel's centre. */
export function clampStripCentre(centre: number, stripWidth: number, panelWidth: number): number {
  const low = VARIANT_STRIP_MARGIN + stripWidth / 2;
  const high = panelWidth - VARIANT_STRIP_MARGIN - stripWidth / 2;
  if (low > high) return panelWidth / 2;
  return Math.min(Math.max(centre, low), high);
}

export function useVariantStrip(dataset: EmojiDataset | null, panel: RefObject<HTMLElement | null>) {
  const [strip, setStrip] = useState<VariantStrip | null>(null);
  const timer = useRef<ReturnType<typeof setTimeout> | undefined>(undefined);
  const longPressed = useRef(false);

  const stopTimer = useCallback(() => {
    clearTimeout(timer.current);
    timer.current = undefined;
  }, []);
  useEffect(() => stopTimer, [stopTimer]);

  const withVariants = (button: HTMLElement | null): number | undefined => {
    if (!button || !dataset) return undefined;
    const index = Number(button.dataset.emoji);
    return dataset.emojis[index]?.t ? index : undefined;
  };

  // A long press that ends on the covering layer leaves no click on an emoji to clear its mark:
  // closing the strip clears it, or the next pick would be taken for the end of that press.
  const closeStrip = useCallback(() => {
    longPressed.current = false;
    setStrip(null);
  }, []);

  const openAt = (button: HTMLElement, index: number) => {
    const box = panel.current?.getBoundingClientRect();
    if (!box) return;
    const rect = button.getBoundingClientRect();
    setStrip({ index, centre: rect.left + rect.width / 2 - box.left, bottom: box.bottom - rect.top + VARIANT_STRIP_MARGIN });
  };

  /** Pointer and menu handlers for the element that holds the emoji buttons. */
  const listHandlers = {
    onPointerDown: (event: React.PointerEvent) => {
      if (event.button !== 0) return;
      const button = emojiButtonOf(event.target);
      const index = withVariants(button);
      if (index === undefined) return;
      longPressed.current = false;
      stopTimer();
      timer.current = setTimeout(() => {
        timer.current = undefined;
        longPressed.current = true;
        openAt(button!, index);
      }, EMOJI_LONG_PRESS_MS);
    },
    onPointerUp: stopTimer,
    onPointerCancel: stopTimer,
    onPointerOut: (event: React.PointerEvent) => {
      const button = emojiButtonOf(event.target);
      if (button && !(event.relatedTarget instanceof Node && button.contains(event.relatedTarget))) stopTimer();
    },
    onContextMenu: (event: React.MouseEvent) => {
      const button = emojiButtonOf(event.target);
      const index = withVariants(button);
      if (index === undefined) return;
      event.preventDefault();
      openAt(button!, index);
    },
  };

  /** For a click on an emoji button: true when it ends a long press (then it is not a pick). */
  const consumeLongPress = (): boolean => {
    const was = longPressed.current;
    longPressed.current = false;
    return was;
  };

  /** A right click on the covering layer: the strip moves to the emoji under it, or closes. */
  const retarget = (event: React.MouseEvent) => {
    event.preventDefault();
    const button = document
      .elementsFromPoint(event.clientX, event.clientY)
      .map((element) => emojiButtonOf(element))
      .find((found) => found !== null);
    const index = withVariants(button ?? null);
    if (index === undefined) closeStrip();
    else openAt(button!, index);
  };

  return { strip, close: closeStrip, listHandlers, consumeLongPress, retarget };
}
