import { assetUrl } from '../../assets/assetUrl';
import { SPRITE_URLS } from './spriteUrls';

export type Sprite = keyof typeof SPRITE_URLS;

const SVG_NS = 'http://www.w3.org/2000/svg';
const holders = new Map<Sprite, SVGSVGElement>();
const loading = new Set<Sprite>();

/**
 * Puts the symbols of a sprite file into the document, once. A reference to the file itself
 * (`file.svg#id`) is fetched and parsed again for every id on the app's own scheme, which the
 * engine caches by the whole address; read once and held in a hidden container, the file costs
 * one request and one parse. The icons that refer to it draw as soon as it is in, and a
 * container taken out of the document (a page that replaced its body) goes back with the next
 * icon. The file is part of the executable, so a failure is a fault of the build and is not
 * tried again.
 */
export function mountSpriteSymbols(sprite: Sprite): void {
  const held = holders.get(sprite);
  if (held) {
    if (!held.isConnected) document.body.append(held);
    return;
  }
  if (loading.has(sprite)) return;
  loading.add(sprite);
  fetch(assetUrl(SPRITE_URLS[sprite]))
    .then((answer) => (answer.ok ? answer.text() : Promise.reject(new Error(`HTTP ${answer.status}`))))
    .then((text) => {
      const file = new DOMParser().parseFromString(text, 'image/svg+xml').documentElement;
      const holder = document.createElementNS(SVG_NS, 'svg');
      holder.setAttribute('aria-hidden', 'true');
      holder.dataset.sprite = sprite;
      // Not display: none, under which the symbols' clip paths would not apply.
      holder.style.cssText = 'position: absolute; width: 0; height: 0; overflow: hidden;';
      holder.append(...Array.from(file.childNodes, (node) => document.importNode(node, true)));
      holders.set(sprite, holder);
      document.body.append(holder);
    })
    .catch((error: unknown) => console.error(`[Icons] the ${sprite} sprite did not load`, error));
}
