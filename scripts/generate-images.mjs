#!/usr/bin/env node
// Draws the front end's pictures: the logo (SVG and a 128 x 128 PNG, the same monogram as
// the 32 x 32 window icon of config/default_icon.cpp), the tileable default server cover
// and the background of the full-page screens. Deterministic: the same Node gives the
// same bytes.
//   node scripts/generate-images.mjs
import { mkdirSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { deflateSync } from 'node:zlib';

const web = join(dirname(fileURLToPath(import.meta.url)), '..', 'web');
const ORANGE = [0xf9, 0x5e, 0x1f];
const DARK = [0x1a, 0x1a, 0x1a];

// The monogram on a 32-unit grid, as the window icon draws it.
const LOGO = { size: 32, corner: 3, stroke: 4, points: [[6, 6], [16, 26], [26, 6]] };

function write(relative, content) {
  const file = join(web, relative);
  mkdirSync(dirname(file), { recursive: true });
  writeFileSync(file, content);
  console.log(`${relative}: ${content.length} bytes`);
}

// --- PNG ---------------------------------------------------------------------------

const CRC_TABLE = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});

function crc32(bytes) {
  let c = 0xffffffff;
  for (const b of bytes) c = CRC_TABLE[(c ^ b) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

function chunk(type, data) {
  const head = Buffer.alloc(8);
  head.writeUInt32BE(data.length, 0);
  head.write(type, 4, 'latin1');
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(crc32(Buffer.concat([head.subarray(4), data])), 0);
  return Buffer.concat([head, data, crc]);
}

function encodePng(width, height, rgba) {
  const ihdr = Buffer.alloc(13);
  ihdr.writeUInt32BE(width, 0);
  ihdr.writeUInt32BE(height, 4);
  ihdr.set([8, 6, 0, 0, 0], 8); // 8-bit RGBA, no interlace
  const rows = Buffer.alloc((width * 4 + 1) * height);
  for (let y = 0; y < height; y++) rgba.copy(rows, y * (width * 4 + 1) + 1, y * width * 4, (y + 1) * width * 4);
  return Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    chunk('IHDR', ihdr),
    chunk('IDAT', deflateSync(rows, { level: 9 })),
    chunk('IEND', Buffer.alloc(0)),
  ]);
}

// --- Rasterising by supersampling --------------------------------------------------

function distanceToSegment([px, py], [ax, ay], [bx, by]) {
  const dx = bx - ax;
  const dy = by - ay;
  const t = Math.min(1, Math.max(0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)));
  return Math.hypot(px - (ax + t * dx), py - (ay + t * dy));
}

function onPolyline(p, points, halfWidth) {
  for (let i = 1; i < points.length; i++) if (distanceToSegment(p, points[i - 1], points[i]) <= halfWidth) return true;
  return false;
}

// paint(x, y) gives [r, g, b, a] (a from 0 to 1) at a point in pixel units.
function rasterise(width, height, paint, samples = 4) {
  const rgba = Buffer.alloc(width * height * 4);
  for (let y = 0; y < height; y++) {
    for (let x = 0; x < width; x++) {
      let r = 0, g = 0, b = 0, a = 0;
      for (let sy = 0; sy < samples; sy++) {
        for (let sx = 0; sx < samples; sx++) {
          const [cr, cg, cb, ca] = paint(x + (sx + 0.5) / samples, y + (sy + 0.5) / samples);
          r += cr * ca; g += cg * ca; b += cb * ca; a += ca;
        }
      }
      const i = (y * width + x) * 4;
      rgba[i] = a ? Math.round(r / a) : 0;
      rgba[i + 1] = a ? Math.round(g / a) : 0;
      rgba[i + 2] = a ? Math.round(b / a) : 0;
      rgba[i + 3] = Math.round((255 * a) / (samples * samples));
    }
  }
  return rgba;
}

// --- Logo --------------------------------------------------------------------------

function logoSvg() {
  const { size, corner, stroke, points } = LOGO;
  const hex = (rgb) => '#' + rgb.map((c) => c.toString(16).padStart(2, '0')).join('').toUpperCase();
  return (
    `<svg xmlns="http://www.w3.org/2000/svg" width="${size * 4}" height="${size * 4}" viewBox="0 0 ${size} ${size}">` +
    `<rect width="${size}" height="${size}" rx="${corner}" fill="${hex(DARK)}"/>` +
    `<path d="M${points.map((p) => p.join(' ')).join(' ')}" fill="none" stroke="${hex(ORANGE)}" ` +
    `stroke-width="${stroke}" stroke-linecap="round" stroke-linejoin="round"/></svg>\n`
  );
}

function logoPng(pixels) {
  const { size, corner, stroke, points } = LOGO;
  const scale = pixels / size;
  const paint = (px, py) => {
    const x = px / scale, y = py / scale;
    const cx = Math.min(Math.max(x, corner), size - corner);
    const cy = Math.min(Math.max(y, corner), size - corner);
    if (Math.hypot(x - cx, y - cy) > corner) return [0, 0, 0, 0];
    return [...(onPolyline([x, y], points, stroke / 2) ? ORANGE : DARK), 1];
  };
  return encodePng(pixels, pixels, rasterise(pixels, pixels, paint));
}

// --- Server cover: staggered small chevrons, seamless when repeated -----------------

function serverCoverPng() {
  const width = 240, height = 140, cellW = 60, cellH = 35;
  const grey = [0x80, 0x80, 0x80];
  const chevron = [[-8, -4], [0, 5], [8, -4]];
  const paint = (x, y) => {
    for (let row = -1; row <= height / cellH; row++) {
      for (let col = -1; col <= width / cellW; col++) {
        const cx = col * cellW + (row % 2 ? cellW / 2 : 0) + cellW / 2;
        const cy = row * cellH + cellH / 2;
        const points = chevron.map(([dx, dy]) => [cx + dx, cy + dy]);
        if (onPolyline([x, y], points, 1.5)) {
          const accent = ((row + 4) % 4 === 1 && (col + 4) % 4 === 2) || ((row + 4) % 4 === 3 && (col + 4) % 4 === 0);
          return accent ? [...ORANGE, 0.35] : [...grey, 0.16];
        }
      }
    }
    return [0, 0, 0, 0];
  };
  return encodePng(width, height, rasterise(width, height, paint));
}

// --- Page background: a dark field with a warm glow and drifting lines -------------

function backgroundSvg() {
  const width = 1440, height = 900;
  const fmt = (n) => String(Math.round(n * 10) / 10);
  const line = (base, amplitude, k1, k2, phase) => {
    const points = [];
    for (let x = -20; x <= width + 20; x += 12) {
      const t = (2 * Math.PI * x) / width;
      points.push(`${fmt(x)} ${fmt(base - amplitude * (Math.sin(k1 * t + phase) + 0.6 * Math.sin(k2 * t + phase * 1.7)))}`);
    }
    return `M${points.join('L')}`;
  };
  const lines = [
    [560, 60, 1, 3, 0.2, 0.22, 2],
    [600, 80, 1, 2, 1.1, 0.14, 1.5],
    [640, 100, 2, 3, 2.3, 0.1, 1.2],
    [520, 120, 1, 4, 3.1, 0.07, 1],
    [680, 140, 2, 5, 4.2, 0.05, 1],
  ];
  return [
    `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 ${width} ${height}" preserveAspectRatio="xMidYMid slice">`,
    '<defs>',
    '<radialGradient id="glow-a" cx="0.82" cy="0.12" r="0.6"><stop offset="0" stop-color="#F95E1F" stop-opacity="0.28"/><stop offset="1" stop-color="#F95E1F" stop-opacity="0"/></radialGradient>',
    '<radialGradient id="glow-b" cx="0.1" cy="0.95" r="0.55"><stop offset="0" stop-color="#F95E1F" stop-opacity="0.14"/><stop offset="1" stop-color="#F95E1F" stop-opacity="0"/></radialGradient>',
    '<linearGradient id="fade" x1="0" x2="1"><stop offset="0" stop-color="#fff" stop-opacity="0"/><stop offset="0.2" stop-color="#fff"/><stop offset="0.8" stop-color="#fff"/><stop offset="1" stop-color="#fff" stop-opacity="0"/></linearGradient>',
    `<mask id="edges" maskUnits="userSpaceOnUse" x="0" y="0" width="${width}" height="${height}"><rect width="${width}" height="${height}" fill="url(#fade)"/></mask>`,
    '</defs>',
    `<rect width="${width}" height="${height}" fill="#161616"/>`,
    `<rect width="${width}" height="${height}" fill="url(#glow-a)"/>`,
    `<rect width="${width}" height="${height}" fill="url(#glow-b)"/>`,
    '<g mask="url(#edges)" fill="none" stroke="#F95E1F" stroke-linecap="round" stroke-linejoin="round">',
    ...lines.map(
      ([base, amplitude, k1, k2, phase, opacity, strokeWidth]) =>
        `<path d="${line(base, amplitude, k1, k2, phase)}" stroke-opacity="${opacity}" stroke-width="${strokeWidth}"/>`,
    ),
    '</g>',
    '</svg>',
    '',
  ].join('\n');
}

write('public/logo.svg', Buffer.from(logoSvg()));
write('assets/images/logo.png', logoPng(128));
write('assets/images/server_cover.png', serverCoverPng());
write('assets/images/bg.svg', Buffer.from(backgroundSvg()));
