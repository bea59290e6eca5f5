import type { Locator } from 'playwright-core';

export interface Rect {
  top: number;
  bottom: number;
  left: number;
  right: number;
}

/**
 * The element's box once it has come to rest: every finite animation or transition of the
 * element and of its ancestors (an enter animation scales the box; a moving parent moves it)
 * has finished, and a frame has been drawn since. Endless animations (spinners) move nothing
 * that a layout test measures, so they are not waited for.
 */
export function settledRect(locator: Locator): Promise<Rect> {
  return locator.evaluate(async (element) => {
    const moving = () => {
      const animations: Animation[] = [];
      for (let node: Element | null = element; node; node = node.parentElement) {
        for (const animation of node.getAnimations()) {
          if (animation.playState === 'running' && animation.effect?.getComputedTiming().endTime !== Infinity) {
            animations.push(animation);
          }
        }
      }
      return animations;
    };
    // A finished animation may start another (a state change on its end): look again until none runs.
    for (let pending = moving(); pending.length > 0; pending = moving()) {
      await Promise.all(pending.map((animation) => animation.finished.catch(() => undefined)));
    }
    await new Promise((drawn) => requestAnimationFrame(() => requestAnimationFrame(drawn)));
    const { top, bottom, left, right } = element.getBoundingClientRect();
    return { top, bottom, left, right };
  });
}
