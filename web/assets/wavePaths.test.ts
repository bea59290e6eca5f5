import { describe, expect, test } from 'vitest';
import { WAVE_PATHS } from './wavePaths';

// The path's points: every move or segment end, as [x, y].
function endPoints(d: string): number[][] {
  const numbers = d.replace(/[MC]/g, '').split(' ').map(Number);
  const points = [numbers.slice(0, 2)];
  for (let i = 2; i < numbers.length; i += 6) points.push(numbers.slice(i + 4, i + 6));
  return points;
}

describe('wave paths', () => {
  test('the first curve starts and ends as drawn', () => {
    const d = WAVE_PATHS[0].d;
    expect(d.startsWith('M0 12 C0.27 11.11 0.53 9.99 0.8 9.34 C')).toBe(true);
    expect(d.endsWith(' 192 12')).toBe(true);
  });

  test.each(WAVE_PATHS)('$id: 241 points 0.8 apart joined by 240 cubic segments, two decimals at most', ({ d }) => {
    expect(d.match(/C/g)).toHaveLength(240);
    expect(d).toMatch(/^M[\d.]+ [\d.]+( C[\d.]+( [\d.]+){5})+$/);
    expect(d.split(/[ MC]+/).filter(Boolean).every((n) => /^\d+(\.\d{1,2})?$/.test(n) && !/\.\d*0$/.test(n))).toBe(true);
    expect(endPoints(d).map(([x]) => x)).toEqual(Array.from({ length: 241 }, (_, i) => Math.round(i * 80) / 100));
  });

  test.each(WAVE_PATHS)('$id repeats every 96 units, so the loop has no seam', ({ d }) => {
    const ys = endPoints(d).map(([, y]) => y);
    expect(ys.slice(120)).toEqual(ys.slice(0, 121));
  });

  test.each([
    ['w1', 8.1, 15.9],
    ['w2', 5.1, 18.9],
    ['w3', 2.1, 21.9],
  ])('%s swings between about %s and %s', (id, low, high) => {
    const ys = endPoints(WAVE_PATHS.find((w) => w.id === id)!.d).map(([, y]) => y);
    expect(Math.min(...ys)).toBeCloseTo(low, 0);
    expect(Math.max(...ys)).toBeCloseTo(high, 0);
  });
});
