#!/usr/bin/env -S npx tsx
// Writes the emoji catalogue module (web/emoji/emojiDataset.generated.ts) from the pinned
// emojibase-data package (Russian and English annotations, Unicode test-file order), and the
// list of animated emoji codes (web/emoji/animationCodes.generated.ts) whose files the build
// draws from the Twemoji artwork. Both outputs are checked in; run after a package update:
//   npm run generate:emoji
import { writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { tokenizeEmojiQuery } from '../web/emoji/emojiSearch';
import type { EmojiDataset, EmojiGroup, EmojiRecord } from '../web/emoji/emojiDatasetFormat';
import { planEmojiAnimations } from './vite/emojiAnimations';

const require = createRequire(import.meta.url);
const webEmoji = join(dirname(fileURLToPath(import.meta.url)), '..', 'web', 'emoji');

interface SourceEmoji {
  label: string;
  hexcode: string;
  emoji: string;
  type: number;
  order?: number;
  group?: number;
  version: number;
  tags?: string[];
  tone?: number | number[];
  skins?: SourceEmoji[];
}

/** The Unicode emoji version the catalogue follows (newer emoji are left out). */
const EMOJI_VERSION = 15.1;
const COMPONENT_GROUP = 2;

/** emojibase group number -> our group, in display order. */
const GROUPS: { source: number; id: string; title: [string, string]; icon: string }[] = [
  { source: 0, id: 'smileys', title: ['Смайлы и эмоции', 'Smileys & emotion'], icon: '😀' },
  { source: 1, id: 'people', title: ['Люди', 'People & body'], icon: '🤝' },
  { source: 3, id: 'nature', title: ['Животные и природа', 'Animals & nature'], icon: '🐻' },
  { source: 4, id: 'food', title: ['Еда и напитки', 'Food & drink'], icon: '🍔' },
  { source: 5, id: 'travel', title: ['Путешествия и места', 'Travel & places'], icon: '🚗' },
  { source: 6, id: 'activities', title: ['Активности', 'Activities'], icon: '⚽' },
  { source: 7, id: 'objects', title: ['Предметы', 'Objects'], icon: '💡' },
  { source: 8, id: 'symbols', title: ['Символы', 'Symbols'], icon: '❤️' },
  { source: 9, id: 'flags', title: ['Флаги', 'Flags'], icon: '🚩' },
];

const fromHex = (hexcode: string) => String.fromCodePoint(...hexcode.split('-').map((h) => parseInt(h, 16)));

/**
 * The fully qualified text. emojibase's hexcode is that form except for a single code point
 * whose default presentation is text (type 0): it takes U+FE0F.
 */
function qualified(source: SourceEmoji): string {
  const text = fromHex(source.hexcode);
  return !source.hexcode.includes('-') && source.type === 0 ? text + '\uFE0F' : text;
}

const capitalized = (label: string) => label.charAt(0).toLocaleUpperCase() + label.slice(1);

/** Five variants with one tone each (mixed-tone pairs such as two different hands are left out). */
function toneVariants(source: SourceEmoji): string[] | undefined {
  const single = (source.skins ?? []).filter(
    (skin) => skin.version <= EMOJI_VERSION && (typeof skin.tone === 'number' || new Set(skin.tone).size === 1),
  );
  const tone = (skin: SourceEmoji) => (Array.isArray(skin.tone) ? skin.tone[0] : skin.tone!);
  single.sort((a, b) => tone(a) - tone(b));
  return single.length === 5 ? single.map(qualified) : undefined;
}

function keywords(english: SourceEmoji, russian: SourceEmoji): string[] {
  const words = [english.label, russian.label, ...(english.tags ?? []), ...(russian.tags ?? [])].flatMap(tokenizeEmojiQuery);
  return [...new Set(words)];
}

function build(): EmojiDataset {
  const english: SourceEmoji[] = require('emojibase-data/en/data.json');
  const russian = new Map<string, SourceEmoji>(
    (require('emojibase-data/ru/data.json') as SourceEmoji[]).map((emoji) => [emoji.hexcode, emoji]),
  );
  const eligible = english
    .filter((emoji) => emoji.group !== undefined && emoji.group !== COMPONENT_GROUP && emoji.version <= EMOJI_VERSION)
    .sort((a, b) => a.order! - b.order!);

  const groups: EmojiGroup[] = [];
  const emojis: EmojiRecord[] = [];
  GROUPS.forEach((group, groupIndex) => {
    const start = emojis.length;
    for (const source of eligible.filter((emoji) => emoji.group === group.source)) {
      const ru = russian.get(source.hexcode);
      if (!ru) throw new Error(`no Russian annotation for ${source.hexcode}`);
      const record: EmojiRecord = {
        c: qualified(source),
        n: [capitalized(ru.label), capitalized(source.label)],
        k: keywords(source, ru),
        g: groupIndex,
      };
      const variants = toneVariants(source);
      if (variants) record.t = variants;
      emojis.push(record);
    }
    groups.push({ id: group.id, title: group.title, icon: group.icon, range: [start, emojis.length] });
  });

  const byChar: Record<string, number> = {};
  emojis.forEach((record, index) => {
    for (const text of [record.c, ...(record.t ?? [])]) {
      for (const key of [text, text.replace(/\uFE0F/g, '')]) {
        if (byChar[key] !== undefined && byChar[key] !== index) throw new Error(`${key} belongs to two records`);
        byChar[key] = index;
      }
    }
  });

  const prefixes = new Map<string, Set<number>>();
  emojis.forEach((record, index) => {
    for (const keyword of record.k) {
      const chars = Array.from(keyword);
      for (const key of new Set([chars[0], chars.slice(0, 2).join('')])) {
        if (!prefixes.has(key)) prefixes.set(key, new Set());
        prefixes.get(key)!.add(index);
      }
    }
  });
  const search = Object.fromEntries(
    [...prefixes].sort(([a], [b]) => (a < b ? -1 : 1)).map(([key, indexes]) => [key, [...indexes].sort((a, b) => a - b)]),
  );

  return { version: String(EMOJI_VERSION), locales: ['ru', 'en'], groups, emojis, byChar, search };
}

const dataset = build();
const animations = planEmojiAnimations(
  dataset.emojis,
  dataset.groups.map((group) => group.id),
);
const animatedTexts = new Set(animations.map((animation) => animation.text));
for (const record of dataset.emojis) if (animatedTexts.has(record.c)) record.a = 1;

const json = JSON.stringify(dataset);
if (/[\\`]|\$\{/.test(json)) throw new Error('the catalogue text needs escapes; it must be written as itself');
const version = require('emojibase-data/package.json').version;

writeFileSync(
  join(webEmoji, 'emojiDataset.generated.ts'),
  `// Generated by scripts/generate-emoji-dataset.ts from emojibase-data ${version}. Do not edit.\n` +
    `import type { EmojiDataset } from './emojiDatasetFormat';\n\n` +
    `export const EMOJI_DATASET: EmojiDataset = JSON.parse(\`${json}\`);\n`,
);
writeFileSync(
  join(webEmoji, 'animationCodes.generated.ts'),
  `// Generated by scripts/generate-emoji-dataset.ts. Do not edit.\n` +
    `// The names of the animation files the build writes under /emoji/lottie/ (<code>.json.gz).\n` +
    `export const EMOJI_ANIMATION_CODE_LIST: readonly string[] = [\n` +
    animations.map((animation) => `  '${animation.code}',\n`).join('') +
    `];\n`,
);
console.log(
  `${dataset.emojis.length} emoji, ${Object.keys(dataset.byChar).length} texts, ${Object.keys(dataset.search).length} prefixes, ` +
    `${animations.length} animations; ${json.length} characters`,
);
