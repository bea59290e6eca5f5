/** One curve of the loading wave: its shape and how it is drawn. */
export interface WaveCurve {
  id: 'w1' | 'w2' | 'w3';
  amplitude: number;
  k1: number;
  k2: number;
  phase: number;
  strokeWidth: number;
  opacity: number;
  /** Seconds to travel one period (96 units) to the left. */
  periodSeconds: number;
}

export interface WavePath extends WaveCurve {
  /** SVG path data over x 0..192 (two periods, so a 96-unit shift looks the same). */
  d: string;
}

/** Width and height of the drawing the curves live in. */
export const WAVE_VIEW_WIDTH = 96;
export const WAVE_VIEW_HEIGHT = 24;

const SAMPLE_STEP = 0.8;
const SAMPLE_COUNT = 241;

export const WAVE_CURVES: readonly WaveCurve[] = [
  { id: 'w1', amplitude: 2, k1: 12, k2: 16, phase: 0, strokeWidth: 2, opacity: 1, periodSeconds: 6 },
  { id: 'w2', amplitude: 3.5, k1: 11, k2: 16, phase: 1.1, strokeWidth: 1.4, opacity: 0.45, periodSeconds: 7.5 },
  { id: 'w3', amplitude: 5, k1: 13, k2: 17, phase: 2.3, strokeWidth: 1, opacity: 0.25, periodSeconds: 9 },
];

function waveY(curve: WaveCurve, x: number): number {
  const angle = (k: number) => (2 * Math.PI * k * x) / WAVE_VIEW_WIDTH + curve.phase;
  return WAVE_VIEW_HEIGHT / 2 - curve.amplitude * (Math.sin(angle(curve.k1)) + Math.sin(angle(curve.k2)));
}

/** Two decimals, no trailing zeros, never "-0". */
function formatNumber(value: number): string {
  const rounded = Math.round(value * 100) / 100;
  return String(rounded === 0 ? 0 : rounded);
}

/** Samples the curve every 0.8 units and joins the points with Catmull-Rom cubic segments. */
export function buildWavePath(curve: WaveCurve): string {
  const x = (i: number) => i * SAMPLE_STEP;
  const y = (i: number) => waveY(curve, x(i));
  const point = (px: number, py: number) => `${formatNumber(px)} ${formatNumber(py)}`;
  const parts = [`M${point(x(0), y(0))}`];
  for (let i = 0; i < SAMPLE_COUNT - 1; i += 1) {
    const c1 = point(x(i) + SAMPLE_STEP / 3, y(i) + (y(i + 1) - y(i - 1)) / 6);
    const c2 = point(x(i + 1) - SAMPLE_STEP / 3, y(i + 1) - (y(i + 2) - y(i)) / 6);
    parts.push(`C${c1} ${c2} ${point(x(i + 1), y(i + 1))}`);
  }
  return parts.join(' ');
}

/** The three curves of the wave with their path texts; fixed data shared by every loader. */
export const WAVE_PATHS: readonly WavePath[] = WAVE_CURVES.map((curve) => ({ ...curve, d: buildWavePath(curve) }));
