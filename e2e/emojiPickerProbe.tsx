// What the emoji e2e test loads into the page: the picker in a popover-like frame in a chosen
// theme, the picks it reports, the animation files the page fetched, and canvas checks.
import { createRoot, type Root } from 'react-dom/client';
import { useUserSettingsStore } from '../web/platform/settings/useUserSettingsStore';
import { applyTheme } from '../web/platform/theme/applyTheme';
import { EmojiPicker, findEmojiByChar, loadEmojiDataset } from '../web/emoji';
import { isCanvasBlank } from '../web/emoji/canvasBlank';
import '../web/styles/global.css';

let root: Root | undefined;
export const picks: string[] = [];
export const animationRequests: string[] = [];

const pageFetch = window.fetch.bind(window);
window.fetch = (input: RequestInfo | URL, init?: RequestInit) => {
  const url = String(input instanceof Request ? input.url : input);
  if (url.includes('/emoji/lottie/')) animationRequests.push(url.slice(url.lastIndexOf('/') + 1));
  return pageFetch(input, init);
};

export function mount(theme: 'dark' | 'light', recent: string[] = []): void {
  applyTheme(theme);
  useUserSettingsStore.getState().setColorScheme(theme);
  root?.unmount();
  picks.length = 0;
  const container = document.createElement('div');
  // The host popover: a 16 px inner margin that the picker covers edge to edge.
  container.style.cssText = 'position:fixed;left:40px;top:40px;padding:16px;border-radius:12px;background:var(--bg-secondary)';
  document.body.replaceChildren(container);
  root = createRoot(container);
  root.render(<EmojiPicker recent={recent} onSelect={(text) => picks.push(text)} />);
}

/** The catalogue index of an emoji text (the picker's "data-emoji"). */
export async function indexOf(text: string): Promise<number | undefined> {
  return findEmojiByChar(await loadEmojiDataset(), text);
}

/** The animation canvas inside the element as a PNG data URL (for the test's artifacts). */
export function canvasImage(selector: string): string | undefined {
  return document.querySelector(selector)?.querySelector('canvas')?.toDataURL('image/png');
}

/** Whether the canvas inside the element has any pixel with content. */
export function canvasDrawn(selector: string): boolean {
  return !isCanvasBlank(document.querySelector(selector)?.querySelector('.AnimatedEmoji-canvas') ?? null);
}
