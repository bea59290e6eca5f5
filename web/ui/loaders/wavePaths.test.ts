import { describe, expect, it } from 'vitest';
import { WAVE_PATHS } from './wavePaths';

function points(d: string): number[][] {
  return d
    .split(/\s*[MC]/)
    .filter(Boolean)
    .map((segment) => segment.trim().split(' ').map(Number));
}

describe('WAVE_PATHS', () => {
  it('reproduces the first curve from its opening segment to its end point', () => {
    const d = WAVE_PATHS[0].d;
    expect(d.startsWith('M0 12 C0.27 11.11 0.53 9.99 0.8 9.34 C')).toBe(true);
    expect(d.endsWith(' 192 12')).toBe(true);
  });

  it.each(WAVE_PATHS.map((wave) => [wave.id, wave.d]))('%s has 240 segments of plain two-decimal numbers', (_id, d) => {
    expect(d.match(/C/g)).toHaveLength(240);
    expect(d).not.toMatch(/\.\d{3}|\.\d*0(\s|$)|-0(\s|$)|e/);
    expect(d).not.toMatch(/ {2}/);
  });

  it.each(WAVE_PATHS.map((wave) => [wave.id, wave.d]))('%s looks the same shifted by one period of 96 units', (_id, d) => {
    const segments = points(d);
    const endPoint = (segment: number[]) => segment.slice(-2);
    // Segment 120 ends at x 96, the last one at x 192: both repeat the start point.
    expect(endPoint(segments[120])).toEqual([96, segments[0][1]]);
    expect(endPoint(segments[240])).toEqual([192, segments[0][1]]);
  });

  it('keeps the look of each curve', () => {
    expect(WAVE_PATHS.map(({ id, strokeWidth, opacity, periodSeconds }) => [id, strokeWidth, opacity, periodSeconds])).toEqual([
      ['w1', 2, 1, 6],
      ['w2', 1.4, 0.45, 7.5],
      ['w3', 1, 0.25, 9],
    ]);
  });
});
