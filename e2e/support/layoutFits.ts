import type { Page } from 'playwright-core';
import { invokeForValue } from './pageBridge';
import { waitFor } from './waitFor';

/** Resizes the main window and waits until the page has the new width. */
export async function setWindowSize(page: Page, width: number, height: number): Promise<void> {
  await invokeForValue(page, 'plugin:window|set_size', { label: 'main', value: { Physical: { width, height } } });
  await waitFor(`the page ${width} px wide`, async () => (await page.evaluate(() => window.innerWidth)) === width);
}

/**
 * What breaks the layout inside `selector` (the page when left out), once animations have ended
 * and two frames have been drawn: an area that scrolls sideways, a box that hides the part of a
 * child that sticks out beyond its sides, and a box that the window's edge cuts while no scrolling or
 * clipping ancestor holds it. Empty when the layout holds.
 */
export function layoutFaults(page: Page, selector = 'body'): Promise<string[]> {
  return page.evaluate(async (selector) => {
    const root = document.querySelector(selector);
    if (!root) return [`nothing matches ${selector}`];
    await Promise.all(document.getAnimations().filter((animation) => animation.effect?.getComputedTiming().endTime !== Infinity).map((animation) => animation.finished.catch(() => undefined)));
    await document.fonts.ready;
    await new Promise((drawn) => requestAnimationFrame(() => requestAnimationFrame(drawn)));

    const name = (element: Element) =>
      `${element.tagName.toLowerCase()}${element.id ? `#${element.id}` : ''}${[...element.classList].map((entry) => `.${entry}`).join('')}`;
    const clips = (element: Element) => {
      const style = getComputedStyle(element);
      return style.overflowX !== 'visible' || style.overflowY !== 'visible';
    };
    const shown = (element: Element) => {
      const style = getComputedStyle(element);
      const box = element.getBoundingClientRect();
      return style.visibility !== 'hidden' && style.display !== 'none' && box.width > 1 && box.height > 1;
    };
    const faults: string[] = [];
    if (document.documentElement.scrollWidth > window.innerWidth) faults.push(`the page is ${document.documentElement.scrollWidth} px wide in a ${window.innerWidth} px window`);
    for (const element of [root, ...root.querySelectorAll('*')]) {
      if (!shown(element)) continue;
      const style = getComputedStyle(element);
      if ((style.overflowX === 'auto' || style.overflowX === 'scroll') && element.scrollWidth > element.clientWidth + 1) {
        faults.push(`${name(element)} scrolls sideways (${element.scrollWidth} px in ${element.clientWidth} px)`);
      }
      // A box that hides what its children lay out beyond its sides cuts them off.
      if (style.overflowX === 'hidden' || style.overflowX === 'clip') {
        const own = element.getBoundingClientRect();
        for (const child of element.children) {
          if (!shown(child) || getComputedStyle(child).position === 'absolute' || getComputedStyle(child).position === 'fixed') continue;
          const box = child.getBoundingClientRect();
          // A child wholly beyond the sides waits there to slide in (controls shown once connected).
          const partly = box.right > own.left && box.left < own.right;
          if (partly && (box.right > own.right + 1 || box.left < own.left - 1)) faults.push(`${name(element)} cuts off ${name(child)} (${Math.round(box.left)} to ${Math.round(box.right)} in ${Math.round(own.left)} to ${Math.round(own.right)})`);
        }
      }
      // A box within a scrolling or clipping ancestor is that ancestor's to hold; the ancestor's own box is checked.
      let held = false;
      for (let parent = element.parentElement; parent && parent !== document.body; parent = parent.parentElement) {
        if (clips(parent)) {
          held = true;
          break;
        }
      }
      if (held || style.position === 'fixed' && style.clip !== 'auto') continue;
      const box = element.getBoundingClientRect();
      // A box wholly beyond the window is put away on purpose (the narrow layout's other panels).
      const inWindow = box.right > 0 && box.bottom > 0 && box.left < window.innerWidth && box.top < window.innerHeight;
      if (inWindow && (box.left < -1 || box.top < -1 || box.right > window.innerWidth + 1 || box.bottom > window.innerHeight + 1)) {
        faults.push(`${name(element)} leaves the window: ${Math.round(box.left)},${Math.round(box.top)} to ${Math.round(box.right)},${Math.round(box.bottom)} in ${window.innerWidth} x ${window.innerHeight}`);
      }
    }
    return faults;
  }, selector);
}
