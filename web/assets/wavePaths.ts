// The three curves of the loading wave, shared by the boot overlay of index.html and the
// wave loader. Each is y(x) = 12 - A (sin(2 pi k1 x / 96 + p) + sin(2 pi k2 x / 96 + p)) in a
// 96 x 24 drawing, drawn over two periods (x from 0 to 192) so that moving it left by 96
// units shows the same picture.

export interface WaveCurve {
  id: 'w1' | 'w2' | 'w3';
  amplitude: number;
  k1: number;
  k2: number;
  phase: number;
  strokeWidth: number;
  opacity: number;
  /** One period of travel (96 units to the left), in seconds. */
  periodSec: number;
  /** SVG path data. */
  d: string;
}

const WIDTH = 96;
const STEP = 0.8;
const SAMPLES = (2 * WIDTH) / STEP + 1;

function formatNumber(value: number): string {
  const rounded = Math.round(value * 100) / 100;
  return String(rounded === 0 ? 0 : rounded);
}

/** Samples the curve every 0.8 units and joins the points with Catmull-Rom cubic segments. */
function wavePath(amplitude: number, k1: number, k2: number, phase: number): string {
  const y = (x: number) =>
    12 - amplitude * (Math.sin((2 * Math.PI * k1 * x) / WIDTH + phase) + Math.sin((2 * Math.PI * k2 * x) / WIDTH + phase));
  const x = (i: number) => i * STEP;
  const tokens = ['M' + formatNumber(x(0)), formatNumber(y(x(0)))];
  for (let i = 0; i < SAMPLES - 1; i++) {
    const [y0, y1, y2, y3] = [i - 1, i, i + 1, i + 2].map((j) => y(x(j)));
    const points = [x(i) + STEP / 3, y1 + (y2 - y0) / 6, x(i + 1) - STEP / 3, y2 - (y3 - y1) / 6, x(i + 1), y2];
    tokens.push('C' + formatNumber(points[0]), ...points.slice(1).map(formatNumber));
  }
  return tokens.join(' ');
}

// The path data is drawn on first read: a few ms that a start loading this module need not pay.
function curve(row: Omit<WaveCurve, 'd'>): WaveCurve {
  let d: string | undefined;
  return {
    ...row,
    get d() {
      return (d ??= wavePath(row.amplitude, row.k1, row.k2, row.phase));
    },
  };
}

export const WAVE_PATHS: readonly WaveCurve[] = [
  curve({ id: 'w1', amplitude: 2, k1: 12, k2: 16, phase: 0, strokeWidth: 2, opacity: 1, periodSec: 6 }),
  curve({ id: 'w2', amplitude: 3.5, k1: 11, k2: 16, phase: 1.1, strokeWidth: 1.4, opacity: 0.45, periodSec: 7.5 }),
  curve({ id: 'w3', amplitude: 5, k1: 13, k2: 17, phase: 2.3, strokeWidth: 1, opacity: 0.25, periodSec: 9 }),
];
