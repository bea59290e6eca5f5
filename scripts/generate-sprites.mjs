#!/usr/bin/env node
// Writes the three icon sprites (web/assets/sprites/controls.svg, sprites.svg, images.svg):
// SVG documents of <symbol> elements named "<prefix>/<name>", drawn in the current text
// colour. Most glyphs come from lucide-static; the window buttons and the game pictures are
// drawn here. The symbol lists and their order are what the icon components rely on.
//   node scripts/generate-sprites.mjs
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const require = createRequire(import.meta.url);
const lucideLicence = readFileSync(require.resolve('lucide-static/LICENSE'), 'utf8');
const outDir = join(dirname(fileURLToPath(import.meta.url)), '..', 'web', 'assets', 'sprites');

// The drawing elements of one lucide icon file, without its <svg> wrapper.
function lucide(name) {
  const text = readFileSync(require.resolve(`lucide-static/icons/${name}.svg`), 'utf8');
  const body = text.slice(text.indexOf('>', text.indexOf('<svg')) + 1, text.lastIndexOf('</svg>'));
  return body.replace(/\s*\n\s*/g, '').replace(/ \/>/g, '/>');
}

// Lucide's look: 2-unit round strokes on a 24-unit grid.
const STROKE = 'fill="none" stroke="currentColor" stroke-linecap="round" stroke-linejoin="round"';
const outline = (body, width = 2) => `<g ${STROKE} stroke-width="${width}">${body}</g>`;
const lucide24 = (name) => outline(lucide(name));
const lucide20 = (name) => `<g transform="scale(${20 / 24})">${lucide24(name)}</g>`;
// A glyph at 60 % size in the middle of a 24-unit square, with strokes about as heavy as its frame.
const inset = (name) => `<g transform="translate(4.8 4.8) scale(0.6)" stroke-width="3">${lucide(name)}</g>`;
// A game picture: our own simple drawing in a rounded frame, in thinner strokes than the glyphs.
const game = (body) => outline(`<rect x="2" y="2" width="20" height="20" rx="5"/>${body}`, 1.5);

const controls = [
  ['messagewritten', lucide20('check')],
  ['waiting', lucide20('clock')],
  ['messagesent', lucide20('check-check')],
  ['messageerror', lucide20('circle-alert')],
  ['down', lucide20('chevron-down')],
  ['right', lucide20('chevron-right')],
  ['up', lucide20('chevron-up')],
  ['left', lucide20('chevron-left')],
  ['x', lucide20('x')],
  ['plus', lucide20('plus')],
  ['eye', lucide20('eye')],
  ['eyeoff', lucide20('eye-off')],
  // Window buttons: thin strokes on the 20-unit grid.
  ['min', outline('<path d="M5 10h10"/>', 1.4)],
  ['maximize', outline('<rect x="5" y="5" width="10" height="10" rx="1"/>', 1.4)],
  ['closeapp', outline('<path d="m5.5 5.5 9 9m0-9-9 9"/>', 1.4)],
  ['minimize', outline('<path d="M8 5h6a1 1 0 0 1 1 1v6"/><rect x="5" y="8" width="7" height="7" rx="1"/>', 1.4)],
  ['logout', lucide20('log-out')],
  ['checkbox', lucide20('check')],
  ['settings', lucide20('settings')],
  ['panelleft', lucide20('panel-left')],
  ['panelright', lucide20('panel-right')],
];

const icons = [
  ['unblock', lucide24('circle-x')],
  ['warning', lucide24('triangle-alert')],
  ['verified', lucide24('badge-check')],
  ['info', lucide24('info')],
  ['telegram', outline(`<circle cx="12" cy="12" r="10"/>${inset('send')}`)],
  ['screen', lucide24('monitor')],
  ['notifications', lucide24('bell')],
  ['appearance', lucide24('palette')],
  ['user', lucide24('user')],
  ['notificationsoff', lucide24('bell-off')],
  ['block', lucide24('ban')],
  ['copy', lucide24('copy')],
  ['group', lucide24('users')],
  ['calendar', lucide24('calendar')],
  ['megaphone', lucide24('megaphone')],
  ['lock', lucide24('lock')],
  ['invite', lucide24('user-plus')],
  ['speakerlow', lucide24('volume-1')],
  ['switch', lucide24('arrow-left-right')],
  ['plus', lucide24('plus')],
  ['search', lucide24('search')],
  ['call', lucide24('phone')],
  ['close', lucide24('x')],
  ['send', lucide24('send-horizontal')],
  ['smile', lucide24('smile')],
  ['attach', lucide24('paperclip')],
  ['message', lucide24('message-square')],
  ['room', lucide24('headphones')],
  ['callend', lucide24('phone-off')],
  ['speakeroff', lucide24('volume-x')],
  ['speaker', lucide24('volume-2')],
  ['mute', lucide24('mic-off')],
  ['mic', lucide24('mic')],
  ['attachlink', lucide24('link')],
  ['attacharchive', lucide24('file-archive')],
  ['attachother', lucide24('file')],
  ['attachdoc', lucide24('file-text')],
  ['at', lucide24('at-sign')],
  ['camera', lucide24('camera')],
  ['pencil', lucide24('pencil')],
  ['delete', lucide24('trash-2')],
  ['pin', lucide24('pin')],
  ['null', lucide24('circle-dashed')], // "no icon": an empty placeholder ring
  ['cycle', lucide24('refresh-cw')],
];

const images = [
  ['bookmark', lucide24('bookmark')],
  ['like', lucide24('heart')],
  ['star', lucide24('star')],
  ['flag', lucide24('flag')],
  ['flashlight', lucide24('flashlight')],
  ['fire', lucide24('flame')],
  ['tag', lucide24('tag')],
  ['cup', lucide24('trophy')],
  ['discover', lucide24('compass')],
  ['crown', lucide24('crown')],
  ['gift', lucide24('gift')],
  ['tools', lucide24('wrench')],
  ['read', lucide24('book-open')],
  ['mail', lucide24('mail')],
  ['donation', lucide24('hand-coins')],
  ['gallery', lucide24('images')],
  ['passive', lucide24('sofa')],
  ['view', lucide24('eye')],
  ['stack', lucide24('layers')],
  ['delete', lucide24('trash-2')],
  ['animal', lucide24('paw-print')],
  ['food', lucide24('pizza')],
  ['apps', lucide24('layout-grid')],
  ['magic', lucide24('wand-sparkles')],
  ['assetcoin', lucide24('coins')],
  ['sport', lucide24('dumbbell')],
  ['bird', lucide24('bird')],
  ['object', lucide24('box')],
  ['fashionr', lucide24('shirt')],
  ['briefcase', lucide24('briefcase')],
  ['zombie', lucide24('skull')],
  ['bot', lucide24('bot')],
  ['waitlist', lucide24('list-ordered')],
  ['opensea', lucide24('sailboat')],
  ['access', lucide24('key-round')],
  ['music', lucide24('music')],
  ['whale', lucide24('fish')],
  ['geo', lucide24('map-pin')],
  ['card', lucide24('credit-card')],
  ['pin', lucide24('pin')],
  // Game pictures: simple generic drawings of our own in a rounded frame (no publisher artwork).
  ['gamecs', game('<circle cx="12" cy="12" r="4"/><path d="M12 5.5v3M12 15.5v3M5.5 12h3M15.5 12h3"/>')],
  ['gamedota', game('<path d="M12 6l5 2v4c0 3-2.2 5-5 6-2.8-1-5-3-5-6V8z"/><path d="M9.5 12l2 2 3-3.5"/>')],
  ['gamevaltorant', game('<path d="M6.5 7l5.5 10 5.5-10"/><path d="M10 7l2 3.5L14 7"/>')],
  ['gamefortnite', game('<path d="M6.5 11.5a5.5 5.5 0 0 1 11 0z"/><path d="M7 11.5l5 5.5 5-5.5M12 11.5V17"/>')],
  ['gameapex', game('<path d="M12 6.5L18 17H6z"/><path d="M12 11v3"/>')],
  ['gamelol', game('<path d="M7 7l10 10M17 7L7 17M6 15l3 3M15 18l3-3"/>')],
  ['gametanks', game('<rect x="6" y="13" width="12" height="4" rx="2"/><path d="M9 13v-2.5h5V13M14 11.5h4"/>')],
  ['gamebattlefield', game('<path d="M12 6v12M6.5 11.5L12 10l5.5 1.5M9.5 17.5L12 16.5l2.5 1"/>')],
  ['gameforza', game('<circle cx="12" cy="12" r="5.5"/><circle cx="12" cy="12" r="1.5"/><path d="M6.5 12h4M13.5 12h4M12 13.5v4"/>')],
  ['gameroblox', game('<path d="M8.5 6.5l9 2.5-2.5 9-9-2.5z"/><path d="M11.5 10.5l2 .5-.5 2-2-.5z"/>')],
  ['gamecod', game('<rect x="8" y="6" width="8" height="12" rx="3"/><circle cx="12" cy="8.8" r=".6"/><path d="M10 12.5h4M10 15h3"/>')],
  ['gamepubg', game('<circle cx="10.5" cy="13.5" r="4"/><path d="M13.5 10.5l4-4"/>')],
  ['gameminecraft', game('<path d="M12 6l5.5 3v6L12 18l-5.5-3V9z"/><path d="M6.5 9L12 12l5.5-3M12 12v6"/>')],
  ['gamegta', game('<path d="M6 17.5h12M7.5 17.5V11h3v6.5M10.5 17.5V7.5h3v10M13.5 17.5v-5h3v5"/>')],
  ['gamefc', game('<circle cx="12" cy="12" r="5.5"/><path d="M12 9.5l2.4 1.7-.9 2.8h-3l-.9-2.8z"/>')],
  ['gamewow', game('<path d="M8 18l7.5-10.5"/><path d="M13.5 6.5c2.7.3 4.2 1.8 4.5 4.5l-3.5-.5z"/>')],
];

function sprite(prefix, size, symbols) {
  const notice = lucideLicence.trim().replace(/-{2,}/g, '—');
  return [
    '<svg xmlns="http://www.w3.org/2000/svg" style="display: none;">',
    `<!-- Glyphs drawn with Lucide icons:\n${notice}\n-->`,
    '<defs>',
    ...symbols.map(([name, body]) => `<symbol id="${prefix}/${name}" viewBox="0 0 ${size} ${size}">${body}</symbol>`),
    '</defs>',
    '</svg>',
    '',
  ].join('\n');
}

mkdirSync(outDir, { recursive: true });
for (const [file, prefix, size, symbols] of [
  ['controls.svg', 'controls', 20, controls],
  ['sprites.svg', 'icons', 24, icons],
  ['images.svg', 'images', 24, images],
]) {
  const text = sprite(prefix, size, symbols);
  writeFileSync(join(outDir, file), text);
  console.log(`web/assets/sprites/${file}: ${symbols.length} symbols, ${text.length} bytes`);
}
