import type { Locator } from 'playwright-core';

/**
 * Waits until the element's scroll position has held for three frames in a row: a wheel turn
 * scrolls smoothly over several frames, so what lies at the top edge right after it is not yet
 * where the turn ends.
 */
export function scrollSettled(locator: Locator): Promise<void> {
  return locator.evaluate(async (element) => {
    const frame = () => new Promise((drawn) => requestAnimationFrame(drawn));
    let last = element.scrollTop;
    for (let still = 0; still < 3; ) {
      await frame();
      if (element.scrollTop === last) still++;
      else [still, last] = [0, element.scrollTop];
    }
  });
}
