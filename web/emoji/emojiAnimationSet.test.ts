// The animation files the build draws from the Twemoji artwork (scripts/vite/).
import { gunzipSync } from 'node:zlib';
import { describe, expect, test } from 'vitest';
import { animationCode, emojiAnimationFile, planEmojiAnimations } from '../../scripts/vite/emojiAnimations';
import { parsePathData, svgToShapeGroups } from '../../scripts/vite/emojiLottie';
import { EMOJI_ANIMATION_CODE_LIST } from './animationCodes.generated';
import { EMOJI_DATASET } from './emojiDataset.generated';

const GZIP_HEADER = [0x1f, 0x8b, 0x08, 0x00, 0, 0, 0, 0, 0x02, 0x0a];
// About 1.2 KB a file: the shapes are the artwork's, the motion a few keyframes.
const SIZE_LIMIT = 1.5 * 1024 * 1024;

describe('the animation set', () => {
  const plan = planEmojiAnimations(
    EMOJI_DATASET.emojis,
    EMOJI_DATASET.groups.map((group) => group.id),
  );
  const codes = new Set(plan.map((animation) => animation.code));

  test('is the checked-in code list, and covers the smileys, hearts, hands in every tone and common symbols', () => {
    expect([...codes].sort()).toEqual([...EMOJI_ANIMATION_CODE_LIST].sort());
    expect(codes.size).toBeGreaterThanOrEqual(300);
    const smileys = EMOJI_DATASET.emojis.slice(...EMOJI_DATASET.groups[0].range);
    expect(smileys.filter((record) => codes.has(animationCode(record.c))).length).toBeGreaterThan(smileys.length * 0.9);
    const thumbs = EMOJI_DATASET.emojis.find((record) => record.c === '👍')!;
    for (const text of ['❤️', '💔', '🔥', '✅', '💯', '👋', thumbs.c, ...thumbs.t!]) expect(codes, text).toContain(animationCode(text));
  });

  test('every emoji the catalogue marks animated has its animation in every skin tone, across animals, food and activities too', () => {
    const marked = EMOJI_DATASET.emojis.filter((record) => record.a === 1);
    expect(marked.length).toBeGreaterThanOrEqual(595);
    for (const record of marked) {
      for (const text of [record.c, ...(record.t ?? [])]) expect(codes, text).toContain(animationCode(text));
    }
    expect(marked.filter((record) => record.t).length).toBeGreaterThanOrEqual(50);
    for (const text of ['🐶', '🌵', '🍕', '⚽', '🙋🏽', '🤷🏿']) expect(codes, text).toContain(animationCode(text));
  });

  test('every file is one gzip member with the fixed header holding a Lottie document without expressions; all together under 1.5 MB', () => {
    let total = 0;
    let withExpression = 0;
    for (const animation of plan) {
      const file = emojiAnimationFile(animation);
      total += file.length;
      expect([...file.subarray(0, 10)]).toEqual(GZIP_HEADER);
      const document = JSON.parse(gunzipSync(file).toString('utf8'));
      expect(document).toMatchObject({ fr: 60, ip: 0, w: 512, h: 512, ddd: 0, nm: animation.code });
      expect(document.layers.length).toBeGreaterThan(0);
      if (JSON.stringify(document.layers).includes('"x":"')) withExpression++;
    }
    expect(total).toBeLessThanOrEqual(SIZE_LIMIT);
    // The light player has no expression engine (and the page's policy allows no eval).
    expect(withExpression).toBe(0);
  }, 60_000);
});

describe('SVG to Lottie shapes', () => {
  const ends = (d: string) => parsePathData(d).map((path) => path.segments.map((segment) => segment[2].map((n) => Math.round(n * 1000) / 1000)));

  test.each([
    ['M0 0L10 0L10 10Z', [[[10, 0], [10, 10], [0, 0]]]],
    ['m1 1h2v2h-2z', [[[3, 1], [3, 3], [1, 3], [1, 1]]]],
    ['M.5.5l1-1', [[[1.5, -0.5]]]],
    ['M0 0A5 5 0 0 1 10 0', [[[5, -5], [10, 0]]]],
    ['M0 0C1 1 2 1 3 0S5-1 6 0', [[[3, 0], [6, 0]]]],
    ['M0 0Q1 1 2 0T4 0M8 8l1 1', [[[2, 0], [4, 0]], [[9, 9]]]],
  ])('%s', (d, expected) => {
    expect(ends(d)).toEqual(expected);
  });

  test('the smooth curve reflects the previous control point', () => {
    const [path] = parsePathData('M0 0C1 1 2 1 3 0S5-1 6 0');
    expect(path.segments[1][0]).toEqual([4, -1]);
  });

  test('elements become filled groups, topmost first, scaled to the animation size and inheriting group styles', () => {
    const groups = svgToShapeGroups('<circle cx="18" cy="18" r="18" fill="#ffcc4d"/><g fill="#664500" opacity=".5"><path d="M0 0h36v36z"/></g>', 512);
    expect(groups.map((group) => group.nm)).toEqual(['path 1', 'circle 0']);
    const fill = groups[0].it.find((item) => (item as { ty: string }).ty === 'fl') as { c: { k: number[] }; o: { k: number } };
    expect(fill.c.k).toEqual([0.4, 0.271, 0, 1]);
    expect(fill.o.k).toBe(50);
    const shape = groups[0].it[0] as { ks: { k: { v: number[][] } } };
    expect(shape.ks.k.v).toEqual([[0, 0], [512, 0], [512, 512]]);
  });
});
