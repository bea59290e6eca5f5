// Procedural motions for the emoji animations: each wraps an emoji's shape groups in a Lottie
// document whose layer transform is keyframed. No expressions: the page's policy allows no eval,
// which lottie's expression player needs.
import { filledGroup, type LottieShapeGroup } from './emojiLottie';

export type EmojiMotion =
  | 'bounce'
  | 'beat'
  | 'tears'
  | 'wave'
  | 'wobble'
  | 'shake'
  | 'float'
  | 'pop'
  | 'flicker'
  | 'twinkle'
  | 'thumbUp'
  | 'thumbDown'
  | 'clap'
  | 'spin'
  | 'sway';

export const ANIMATION_SIZE = 512;
export const FRAME_RATE = 60;
export const FRAMES = 120;
const C = ANIMATION_SIZE / 2;

type Value = number | number[];
interface Key {
  t: number;
  v: Value;
}

const EASE = { i: { x: [0.42], y: [1] }, o: { x: [0.58], y: [0] } };

function animated(keys: Key[]) {
  const arrayOf = (v: Value) => (Array.isArray(v) ? v : [v]);
  return {
    a: 1,
    k: keys.map((key, index) => (index === keys.length - 1 ? { t: key.t, s: arrayOf(key.v) } : { t: key.t, s: arrayOf(key.v), ...EASE })),
  };
}

const still = (v: Value) => ({ a: 0, k: v });

interface LayerMotion {
  anchor?: [number, number];
  position?: Key[];
  scale?: Key[];
  rotation?: Key[];
}

/** Keys repeated over the animation: `pattern` times are within one period. */
function repeat(pattern: Key[], period: number): Key[] {
  const keys: Key[] = [];
  for (let start = 0; start + period <= FRAMES; start += period) {
    for (const key of pattern) if (!(start > 0 && key.t === 0)) keys.push({ t: start + key.t, v: key.v });
  }
  return keys;
}

const MOTIONS: Record<Exclude<EmojiMotion, 'tears'>, LayerMotion> = {
  bounce: {
    anchor: [C, ANIMATION_SIZE * 0.95],
    position: repeat([{ t: 0, v: [C, ANIMATION_SIZE * 0.95] }, { t: 14, v: [C, ANIMATION_SIZE * 0.86] }, { t: 28, v: [C, ANIMATION_SIZE * 0.95] }, { t: 60, v: [C, ANIMATION_SIZE * 0.95] }], 60),
    scale: repeat([{ t: 0, v: [100, 100] }, { t: 28, v: [100, 100] }, { t: 34, v: [108, 92] }, { t: 42, v: [97, 103] }, { t: 50, v: [100, 100] }, { t: 60, v: [100, 100] }], 60),
  },
  beat: {
    scale: repeat([{ t: 0, v: [100, 100] }, { t: 8, v: [116, 116] }, { t: 16, v: [100, 100] }, { t: 24, v: [110, 110] }, { t: 34, v: [100, 100] }, { t: 60, v: [100, 100] }], 60),
  },
  wave: {
    anchor: [C * 1.2, ANIMATION_SIZE * 0.9],
    rotation: [0, 18, 36, 54, 72, 90].map((t, index) => ({ t, v: index === 0 ? 0 : index % 2 ? -18 : 8 })).concat([{ t: 108, v: 0 }, { t: FRAMES, v: 0 }]),
  },
  wobble: {
    rotation: repeat([{ t: 0, v: 0 }, { t: 12, v: -10 }, { t: 30, v: 10 }, { t: 45, v: -5 }, { t: 60, v: 0 }], 60),
  },
  shake: {
    position: repeat([0, 4, 8, 12, 16, 20, 24, 28].map((t, index) => ({ t, v: [C + (index % 2 ? 14 : -14) * (index < 7 ? 1 : 0), C] })).concat([{ t: 40, v: [C, C] }]), 40),
  },
  float: {
    position: repeat([{ t: 0, v: [C, C] }, { t: 30, v: [C, C - 24] }, { t: 60, v: [C, C] }], 60),
    rotation: repeat([{ t: 0, v: -3 }, { t: 60, v: 3 }, { t: 120, v: -3 }], 120),
  },
  pop: {
    scale: repeat([{ t: 0, v: [100, 100] }, { t: 10, v: [125, 125] }, { t: 22, v: [92, 92] }, { t: 32, v: [104, 104] }, { t: 40, v: [100, 100] }, { t: 60, v: [100, 100] }], 60),
  },
  flicker: {
    anchor: [C, ANIMATION_SIZE * 0.95],
    position: [{ t: 0, v: [C, ANIMATION_SIZE * 0.95] }, { t: FRAMES, v: [C, ANIMATION_SIZE * 0.95] }],
    scale: repeat([{ t: 0, v: [100, 100] }, { t: 10, v: [94, 112] }, { t: 20, v: [104, 94] }, { t: 30, v: [97, 108] }, { t: 40, v: [100, 100] }], 40),
  },
  twinkle: {
    rotation: [{ t: 0, v: 0 }, { t: 60, v: 72 }, { t: FRAMES, v: 72 }],
    scale: repeat([{ t: 0, v: [100, 100] }, { t: 30, v: [118, 118] }, { t: 60, v: [100, 100] }], 60),
  },
  thumbUp: {
    anchor: [C, ANIMATION_SIZE * 0.9],
    position: repeat([{ t: 0, v: [C, ANIMATION_SIZE * 0.9] }, { t: 16, v: [C, ANIMATION_SIZE * 0.8] }, { t: 32, v: [C, ANIMATION_SIZE * 0.9] }, { t: 60, v: [C, ANIMATION_SIZE * 0.9] }], 60),
    rotation: repeat([{ t: 0, v: 0 }, { t: 16, v: -12 }, { t: 32, v: 0 }, { t: 60, v: 0 }], 60),
  },
  thumbDown: {
    anchor: [C, ANIMATION_SIZE * 0.1],
    position: repeat([{ t: 0, v: [C, ANIMATION_SIZE * 0.1] }, { t: 16, v: [C, ANIMATION_SIZE * 0.2] }, { t: 32, v: [C, ANIMATION_SIZE * 0.1] }, { t: 60, v: [C, ANIMATION_SIZE * 0.1] }], 60),
    rotation: repeat([{ t: 0, v: 0 }, { t: 16, v: 12 }, { t: 32, v: 0 }, { t: 60, v: 0 }], 60),
  },
  clap: {
    scale: repeat([{ t: 0, v: [100, 100] }, { t: 7, v: [88, 108] }, { t: 14, v: [106, 96] }, { t: 20, v: [100, 100] }], 20),
  },
  spin: {
    // One eased turn over the animation.
    rotation: [{ t: 0, v: 0 }, { t: FRAMES, v: 360 }],
  },
  sway: {
    rotation: repeat([{ t: 0, v: 0 }, { t: 15, v: 14 }, { t: 45, v: -14 }, { t: 60, v: 0 }], 60),
  },
};

function layer(index: number, name: string, shapes: unknown[], motion: LayerMotion, opacity: unknown = still(100)) {
  const anchor = motion.anchor ?? [C, C];
  return {
    ddd: 0,
    ind: index,
    ty: 4,
    nm: name,
    sr: 1,
    ks: {
      o: opacity,
      r: motion.rotation ? animated(motion.rotation) : still(0),
      p: motion.position ? animated(motion.position) : still([...anchor, 0]),
      a: still([...anchor, 0]),
      s: motion.scale ? animated(motion.scale) : still([100, 100, 100]),
    },
    ao: 0,
    shapes,
    ip: 0,
    op: FRAMES,
    st: 0,
    bm: 0,
  };
}

/** A falling tear drop (a round drop with a point on top) in the 512-pixel space. */
function tearDrop(x: number, y: number): LottieShapeGroup {
  const r = 22;
  const k = r * 0.5523;
  const path = {
    ty: 'sh',
    ks: {
      a: 0,
      k: {
        c: true,
        v: [[x, y - 2.2 * r], [x + r, y], [x, y + r], [x - r, y]],
        i: [[0, 0], [0, -k], [k, 0], [0, k]],
        o: [[0, 0], [0, k], [-k, 0], [0, -k]],
      },
    },
  };
  return filledGroup('tear', [path], [0.365, 0.678, 0.925], 1);
}

/** Two tears under the eyes, falling and fading in turn. */
function tearLayers(firstIndex: number) {
  const drops: [number, number][] = [
    [150, 0],
    [362, 30],
  ];
  return drops.map(([x, delay], i) =>
    layer(
      firstIndex + i,
      `tear ${i}`,
      [tearDrop(x, 290)],
      { anchor: [x, 290], position: [{ t: delay, v: [x, 290] }, { t: delay + 60, v: [x - (x < C ? 20 : -20), 470] }, { t: FRAMES, v: [x - (x < C ? 20 : -20), 470] }] },
      animated([{ t: 0, v: 0 }, { t: delay, v: 0 }, { t: delay + 8, v: 100 }, { t: delay + 50, v: 100 }, { t: delay + 60, v: 0 }, { t: FRAMES, v: 0 }]),
    ),
  );
}

/** The whole Lottie document of one emoji. */
export function emojiAnimation(code: string, groups: LottieShapeGroup[], motion: EmojiMotion) {
  const layers =
    motion === 'tears' ? [...tearLayers(1), layer(3, 'emoji', groups, MOTIONS.wobble)] : [layer(1, 'emoji', groups, MOTIONS[motion])];
  return { v: '5.12.1', fr: FRAME_RATE, ip: 0, op: FRAMES, w: ANIMATION_SIZE, h: ANIMATION_SIZE, nm: code, ddd: 0, assets: [], layers, markers: [] };
}
