import { VIEWPORT_MARGIN } from './layers';

/** A rectangle in viewport coordinates (a DOMRect satisfies it). */
export interface AnchorRect {
  top: number;
  bottom: number;
  left: number;
  right: number;
  width: number;
  height: number;
}

export interface Size {
  width: number;
  height: number;
}

export interface Position {
  top: number;
  left: number;
}

/**
 * Keeps a box of `length` starting at `start` inside a viewport side, `VIEWPORT_MARGIN` from
 * both ends; a box larger than the viewport keeps its start edge visible.
 */
export function clampIntoViewport(start: number, length: number, viewportLength: number): number {
  const max = Math.max(VIEWPORT_MARGIN, viewportLength - length - VIEWPORT_MARGIN);
  return Math.min(Math.max(start, VIEWPORT_MARGIN), max);
}

/** The viewport as floating parts measure it: the document element's client size. */
export function viewportSize(): Size {
  const root = document.documentElement;
  return { width: root.clientWidth, height: root.clientHeight };
}

/** A plain copy of an element's rectangle (DOMRect fields are getters). */
export function rectOf(element: Element): AnchorRect {
  const { top, bottom, left, right, width, height } = element.getBoundingClientRect();
  return { top, bottom, left, right, width, height };
}
