import { rgbPng } from '../attachments/solidPng';
import type { Community } from '../community/community';
import { storePicture } from '../community/serverPictures';

// Pictures of the demo servers, drawn here: a cover of soft diagonal bands and an icon of rings,
// each in the server's two colours.

type Rgb = readonly [number, number, number];

const COVER = { width: 960, height: 540 };
const ICON_SIZE = 256;

const mix = (a: Rgb, b: Rgb, t: number): Rgb => {
  const k = Math.min(1, Math.max(0, t));
  return [0, 1, 2].map((i) => Math.round(a[i] + (b[i] - a[i]) * k)) as unknown as Rgb;
};

function cover(light: Rgb, dark: Rgb): Buffer {
  const { width, height } = COVER;
  return rgbPng(width, height, (x, y) => {
    const along = (x + y) / (width + height);
    const bands = 0.5 + 0.5 * Math.sin(((x - y) / width) * Math.PI * 3);
    const glow = Math.hypot(x - width * 0.78, y - height * 0.2) / width;
    return mix(mix(dark, light, along * 0.8 + bands * 0.2), [255, 255, 255], 0.18 - glow * 0.3);
  });
}

function icon(light: Rgb, dark: Rgb): Buffer {
  const centre = ICON_SIZE / 2;
  return rgbPng(ICON_SIZE, ICON_SIZE, (x, y) => {
    const distance = Math.hypot(x - centre, y - centre) / centre;
    // How far inside the ring or the dot the pixel lies, in pixels: edges are smoothed over one.
    const inside = Math.max(0.07 - Math.abs(distance - 0.55), 0.18 - distance) * centre;
    return mix(mix(light, dark, distance * 0.9), mix([255, 255, 255], light, 0.15), inside + 0.5);
  });
}

/** Stores a drawn icon and cover for the server and gives them to it. */
export function giveDemoPictures(community: Community, serverId: string, light: Rgb, dark: Rgb): void {
  const server = community.servers.get(serverId);
  if (!server) return;
  server.icon = storePicture(community, 'icons', serverId, { contentType: 'image/png', bytes: icon(light, dark) });
  server.cover = storePicture(community, 'covers', serverId, { contentType: 'image/png', bytes: cover(light, dark) });
}
