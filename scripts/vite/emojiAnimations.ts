// The emoji animations: which emoji get one and with what motion, drawn from the Twemoji
// artwork (CC BY 4.0) as Lottie shape layers, each file one gzip member under
// /emoji/lottie/<code>.json.gz. The build writes them; the dev server serves them.
import { createRequire } from 'node:module';
import { gzipSync, constants } from 'node:zlib';
import type { Plugin } from 'vite';
import { emojiAnimation, ANIMATION_SIZE, type EmojiMotion } from './emojiMotions';
import { isConvertibleSvg, svgToShapeGroups } from './emojiLottie';

const require = createRequire(import.meta.url);

/** What the plan needs of a catalogue record. */
export interface PlannedRecord {
  c: string;
  n: [string, string];
  g: number;
  t?: string[];
}

export interface PlannedAnimation {
  code: string;
  text: string;
  motion: EmojiMotion;
  /** Twemoji icon name. */
  icon: string;
}

/** Groups animated whole: the smileys, animals and nature, food and drink, activities. */
const WHOLE_GROUPS = new Set(['smileys', 'nature', 'food', 'activities']);

/** Hands and gestures: animated with all their skin tones. */
const HANDS = [
  '👋', '🤚', '🖐️', '✋', '🖖', '🫱', '🫲', '🫳', '🫴', '🫷', '🫸', '👌', '🤌', '🤏', '✌️', '🤞', '🫰', '🤟', '🤘', '🤙',
  '👈', '👉', '👆', '🖕', '👇', '☝️', '🫵', '👍', '👎', '✊', '👊', '🤛', '🤜', '👏', '🙌', '🫶', '👐', '🤲', '🤝', '🙏',
  '✍️', '💅', '🤳', '💪',
];

/** People beyond the hands, each with all its skin tones: the gestures people answer with most. */
const GESTURING_PEOPLE = ['🙋', '🙆', '🙅', '🤷', '🤦', '💃'];



/** The most used symbols and objects beyond the smileys. */
const SYMBOLS = [
  '✅', '❌', '❎', '✔️', '❗', '❓', '‼️', '⁉️', '💯', '🔥', '⭐', '🌟', '✨', '⚡', '🎉', '🎊', '🎁', '🎂', '🎈', '🏆',
  '🥇', '🚀', '👀', '☀️', '🌈', '☕', '🍕', '🍺', '🍻', '🥂', '🍾', '🎵', '🎶', '🔔', '⚠️', '🆗', '🆒', '🆕', '💡', '💎',
  '🍀', '🌸', '🌹', '⚽', '🎮', '💰', '⏰', '⏳', '♻️', '➕', '🌀', '🧠', '🫀', '👑', '🎯', '📌', '🔴', '🟢', '💌', '💘',
];

const BY_TEXT: Record<string, EmojiMotion> = {
  '👋': 'wave',
  '👍': 'thumbUp',
  '👎': 'thumbDown',
  '👏': 'clap',
  '🙌': 'clap',
  '🙏': 'beat',
  '🫶': 'beat',
  '💪': 'beat',
  '🔥': 'flicker',
  '⭐': 'twinkle',
  '🌟': 'twinkle',
  '✨': 'twinkle',
  '💫': 'twinkle',
  '⚡': 'shake',
  '🎉': 'shake',
  '🎊': 'shake',
  '🔔': 'wobble',
  '⏰': 'shake',
  '🚀': 'float',
  '🎈': 'float',
  '👻': 'float',
  '💤': 'float',
  '😴': 'float',
  '😪': 'float',
  '🌀': 'spin',
  '♻️': 'spin',
  '😵‍💫': 'spin',
  '🤪': 'sway',
  '🥴': 'sway',
  '💔': 'shake',
  '✅': 'pop',
  '✔️': 'pop',
  '❌': 'shake',
  '❎': 'pop',
  '❗': 'pop',
  '❓': 'wobble',
  '‼️': 'pop',
  '⁉️': 'wobble',
  '💯': 'pop',
  '⚠️': 'pop',
  '💥': 'pop',
};

function motionFor(record: PlannedRecord, groupId: string): EmojiMotion {
  const byText = BY_TEXT[record.c];
  if (byText) return byText;
  const english = record.n[1].toLowerCase();
  if (/\b(tears?|crying)\b/.test(english)) return 'tears';
  if (/heart/.test(english)) return 'beat';
  if (/\b(angry|pouting|cursing|steam|exploding|screaming)\b/.test(english)) return 'shake';
  if (/\b(sleepy|sleeping|yawning|relieved)\b/.test(english)) return 'float';
  if (groupId === 'smileys' || groupId === 'nature') return 'bounce';
  return 'wobble';
}

const hex = (text: string) => [...text].map((ch) => ch.codePointAt(0)!.toString(16));

/** The animation code of an emoji text: its code points in hexadecimal joined by "_". */
export function animationCode(text: string): string {
  return hex(text).join('_');
}

interface TwemojiIcons {
  chars: Record<string, string>;
  icons: Record<string, { body: string }>;
}

let twemoji: TwemojiIcons | undefined;
function twemojiIcons(): TwemojiIcons {
  twemoji ??= {
    chars: require('@iconify-json/twemoji/chars.json'),
    icons: require('@iconify-json/twemoji/icons.json').icons,
  };
  return twemoji;
}

function twemojiIcon(text: string): string | undefined {
  const { chars, icons } = twemojiIcons();
  const name = chars[hex(text).filter((cp) => cp !== 'fe0f').join('-')];
  return name && icons[name] && isConvertibleSvg(icons[name].body) ? name : undefined;
}

/**
 * The animated emoji of a catalogue, in catalogue order, each with its motion: whole groups and
 * the listed hands, people and symbols; an emoji with skin tones is animated in every tone.
 */
export function planEmojiAnimations(records: readonly PlannedRecord[], groupIds: readonly string[]): PlannedAnimation[] {
  const wanted = new Set([...HANDS, ...GESTURING_PEOPLE, ...SYMBOLS]);
  const planned: PlannedAnimation[] = [];
  for (const record of records) {
    const groupId = groupIds[record.g];
    if (!WHOLE_GROUPS.has(groupId) && !wanted.has(record.c)) continue;
    const motion = motionFor(record, groupId);
    const texts = [record.c, ...(record.t ?? [])];
    const baseIcon = twemojiIcon(record.c);
    if (!baseIcon) continue;
    for (const text of texts) {
      const icon = twemojiIcon(text);
      if (icon) planned.push({ code: animationCode(text), text, motion, icon });
    }
  }
  return planned;
}

/** One gzip member with a fixed header: no name, time 0, maximum compression, system 10. */
function gzipMember(text: string): Buffer {
  const packed = gzipSync(Buffer.from(text, 'utf8'), { level: constants.Z_BEST_COMPRESSION });
  packed[9] = 10;
  return packed;
}

export function emojiAnimationFile(animation: PlannedAnimation): Buffer {
  const groups = svgToShapeGroups(twemojiIcons().icons[animation.icon].body, ANIMATION_SIZE);
  return gzipMember(JSON.stringify(emojiAnimation(animation.code, groups, animation.motion)));
}

export const EMOJI_ANIMATION_DIR = 'emoji/lottie/';

async function catalogue(): Promise<{ records: PlannedRecord[]; groupIds: string[]; codes: readonly string[] }> {
  const { EMOJI_DATASET } = await import('../../web/emoji/emojiDataset.generated');
  const { EMOJI_ANIMATION_CODE_LIST } = await import('../../web/emoji/animationCodes.generated');
  return { records: EMOJI_DATASET.emojis, groupIds: EMOJI_DATASET.groups.map((group) => group.id), codes: EMOJI_ANIMATION_CODE_LIST };
}

export function emojiAnimations(): Plugin {
  let plan: Map<string, PlannedAnimation> | undefined;
  const planned = async () => {
    if (plan) return plan;
    const { records, groupIds, codes } = await catalogue();
    plan = new Map(planEmojiAnimations(records, groupIds).map((animation) => [animation.code, animation]));
    const listed = [...codes].sort().join(' ');
    if ([...plan.keys()].sort().join(' ') !== listed) {
      throw new Error('web/emoji/animationCodes.generated.ts is out of date: run npm run generate:emoji');
    }
    return plan;
  };
  return {
    name: 'vorn:emoji-animations',
    async buildStart() {
      await planned();
    },
    configureServer(server) {
      server.middlewares.use((request, response, next) => {
        const match = /^\/emoji\/lottie\/([0-9a-f_]+)\.json\.gz$/.exec((request.url ?? '').split('?')[0]);
        if (!match) return next();
        planned().then((animations) => {
          const animation = animations.get(match[1]);
          if (!animation) return next();
          response.setHeader('Content-Type', 'application/gzip');
          response.end(emojiAnimationFile(animation));
        }, next);
      });
    },
    async generateBundle() {
      for (const animation of (await planned()).values()) {
        this.emitFile({ type: 'asset', fileName: `${EMOJI_ANIMATION_DIR}${animation.code}.json.gz`, source: emojiAnimationFile(animation) });
      }
    },
  };
}
