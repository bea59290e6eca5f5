import { describe, expect, test } from 'vitest';
import { LevelWindow, speakerDeltas } from '../../src/media/speakers';

describe('active speakers', () => {
  test('a participant speaks when enough of a window is voiced; silence and stray loud packets do not count', () => {
    const window = new LevelWindow();
    for (let i = 0; i < 10; i++) window.add('PA_talk', i < 5 ? 20 : 127);
    for (let i = 0; i < 10; i++) window.add('PA_quiet', 127);
    for (let i = 0; i < 20; i++) window.add('PA_click', i === 0 ? 10 : 127);
    const speaking = window.take();
    expect([...speaking.keys()]).toEqual(['PA_talk']);
    expect(speaking.get('PA_talk')).toBeCloseTo(0.1, 2);
    // Each window starts empty.
    expect(window.take().size).toBe(0);
  });

  test.each([
    ['nobody before, one now', [], [['a', 0.5]], [{ sid: 'a', level: 0.5, active: true }]],
    ['the same speaker, nearly the same level', [['a', 0.5]], [['a', 0.55]], []],
    ['the same speaker, louder by a step', [['a', 0.3]], [['a', 0.5]], [{ sid: 'a', level: 0.5, active: true }]],
    ['one stopped, one started', [['a', 0.5]], [['b', 0.2]], [{ sid: 'b', level: 0.2, active: true }, { sid: 'a', level: 0, active: false }]],
    ['everyone stopped', [['a', 0.5], ['b', 0.2]], [], [{ sid: 'a', level: 0, active: false }, { sid: 'b', level: 0, active: false }]],
  ] as const)('%s', (_name, before, after, deltas) => {
    expect(speakerDeltas(new Map(before.map(([s, l]) => [s, l])), new Map(after.map(([s, l]) => [s, l])))).toEqual(deltas);
  });
});
