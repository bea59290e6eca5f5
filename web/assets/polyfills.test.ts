import { afterEach, describe, expect, test, vi } from 'vitest';
import { POLYFILLS } from '../app/polyfills';

function implementation(name: string, owner: object): Function {
  const entry = POLYFILLS.find(([o, n]) => o === owner && n === name);
  if (!entry) throw new Error(`no polyfill for ${name}`);
  return entry[2];
}

// The engine's own method where it has one (to hold the table to the real behaviour), and ours.
function variants(owner: object, name: string): [string, Function][] {
  const ours = implementation(name, owner);
  const native = (owner as Record<string, Function>)[name];
  return native && native !== ours ? [['native', native], ['polyfill', ours]] : [['polyfill', ours]];
}

const sparse = [3, , 1] as number[]; // eslint-disable-line no-sparse-arrays
const numbers = [3, 1, 2];

// [owner, method, receiver (for statics: the owner), arguments, expected result]
const cases: [string, object, string, unknown, unknown[], unknown][] = [
  ['toSorted sorts a copy', Array.prototype, 'toSorted', numbers, [], [1, 2, 3]],
  ['toSorted takes a comparison', Array.prototype, 'toSorted', numbers, [(a: number, b: number) => b - a], [3, 2, 1]],
  ['toSorted reads holes as undefined', Array.prototype, 'toSorted', sparse, [], [1, 3, undefined]],
  ['toReversed', Array.prototype, 'toReversed', sparse, [], [1, undefined, 3]],
  ['toSpliced removes and inserts', Array.prototype, 'toSpliced', [1, 2, 3, 4], [1, 2, 'a'], [1, 'a', 4]],
  ['toSpliced with a start only cuts the rest', Array.prototype, 'toSpliced', [1, 2, 3], [1], [1]],
  ['toSpliced with no arguments copies', Array.prototype, 'toSpliced', [1, 2], [], [1, 2]],
  ['with replaces one element', Array.prototype, 'with', [1, 2, 3], [1, 9], [1, 9, 3]],
  ['with counts negative indexes from the end', Array.prototype, 'with', [1, 2, 3], [-1, 9], [1, 2, 9]],
  [
    'Object.groupBy groups by key, in order',
    Object,
    'groupBy',
    Object,
    [[1, 2, 3, 4, 5], (n: number, i: number) => (n % 2 ? 'odd' : `even${i > 2 ? '+' : ''}`)],
    Object.assign(Object.create(null), { odd: [1, 3, 5], even: [2], 'even+': [4] }),
  ],
  [
    'Map.groupBy keeps keys as they are, -0 as 0',
    Map,
    'groupBy',
    Map,
    [[-0, 0, 1, 1], (n: number) => n],
    new Map([
      [0, [-0, 0]],
      [1, [1, 1]],
    ]),
  ],
  ['union', Set.prototype, 'union', new Set([1, 2]), [new Set([2, 3])], new Set([1, 2, 3])],
  ['intersection', Set.prototype, 'intersection', new Set([1, 2, 3]), [new Set([3, 2, 9])], new Set([2, 3])],
  ['intersection with a larger set-like', Set.prototype, 'intersection', new Set([3, 1]), [new Set([1, 2, 3, 4])], new Set([3, 1])],
  ['difference', Set.prototype, 'difference', new Set([1, 2, 3]), [new Set([2])], new Set([1, 3])],
  ['difference with a smaller set-like', Set.prototype, 'difference', new Set([1, 2, 3]), [new Map([[2, 'x']])], new Set([1, 3])],
  ['symmetricDifference', Set.prototype, 'symmetricDifference', new Set([1, 2]), [new Set([2, 3])], new Set([1, 3])],
  ['isSubsetOf', Set.prototype, 'isSubsetOf', new Set([1]), [new Set([1, 2])], true],
  ['isSubsetOf, not', Set.prototype, 'isSubsetOf', new Set([1, 4]), [new Set([1, 2])], false],
  ['isSupersetOf', Set.prototype, 'isSupersetOf', new Set([1, 2]), [new Set([2])], true],
  ['isSupersetOf, not', Set.prototype, 'isSupersetOf', new Set([1]), [new Set([1, 2])], false],
  ['isDisjointFrom', Set.prototype, 'isDisjointFrom', new Set([1, 2]), [new Set([3])], true],
  ['isDisjointFrom, not', Set.prototype, 'isDisjointFrom', new Set([1, 2]), [new Set([0, 2, 5])], false],
];

const throwing: [string, object, string, unknown, unknown[], ErrorConstructor][] = [
  ['toSorted with a comparison that is not a function', Array.prototype, 'toSorted', [1], ['x'], TypeError],
  ['with outside the array', Array.prototype, 'with', [1, 2], [2, 0], RangeError],
  ['with before the array', Array.prototype, 'with', [1, 2], [-3, 0], RangeError],
  ['union with something that is not set-like', Set.prototype, 'union', new Set(), [[1]], TypeError],
];

describe('polyfills', () => {
  afterEach(() => {
    vi.useRealTimers();
  });

  describe.each(cases)('%s', (_name, owner, method, receiver, args, expected) => {
    test.each(variants(owner, method))('%s', (_variant, fn) => {
      expect(fn.apply(receiver, args)).toEqual(expected);
    });
  });

  test('the by-copy array methods leave the array alone', () => {
    const original = [3, 1, 2];
    const calls: [string, unknown[]][] = [['toSorted', []], ['toReversed', []], ['toSpliced', [0, 1]], ['with', [0, 9]]];
    for (const [method, args] of calls) implementation(method, Array.prototype).apply(original, args);
    expect(original).toEqual([3, 1, 2]);
  });

  describe.each(throwing)('%s throws', (_name, owner, method, receiver, args, error) => {
    test.each(variants(owner, method))('%s', (_variant, fn) => {
      expect(() => fn.apply(receiver, args)).toThrow(error);
    });
  });

  test.each(variants(Promise, 'withResolvers'))('Promise.withResolvers (%s) hands out the promise and its settlers', async (_v, fn) => {
    const resolved = fn.call(Promise);
    resolved.resolve(7);
    await expect(resolved.promise).resolves.toBe(7);
    const rejected = fn.call(Promise);
    rejected.reject(new Error('no'));
    await expect(rejected.promise).rejects.toThrow('no');
  });

  test.each(variants(AbortSignal, 'timeout'))('AbortSignal.timeout (%s) aborts with a TimeoutError after the time', (_v, fn) => {
    vi.useFakeTimers();
    const signal: AbortSignal = fn.call(AbortSignal, 50);
    vi.advanceTimersByTime(49);
    expect(signal.aborted).toBe(false);
    vi.advanceTimersByTime(1);
    expect(signal.aborted).toBe(true);
    expect((signal.reason as DOMException).name).toBe('TimeoutError');
  });

  test.each(variants(AbortSignal, 'any'))('AbortSignal.any (%s) follows the first signal to abort', (_v, fn) => {
    const first = new AbortController();
    const second = new AbortController();
    const combined: AbortSignal = fn.call(AbortSignal, [first.signal, second.signal]);
    expect(combined.aborted).toBe(false);
    second.abort('second');
    first.abort('first');
    expect(combined.aborted).toBe(true);
    expect(combined.reason).toBe('second');
  });

  test.each(variants(AbortSignal, 'any'))('AbortSignal.any (%s) of an aborted signal is aborted at once', (_v, fn) => {
    const done = new AbortController();
    done.abort('early');
    const combined: AbortSignal = fn.call(AbortSignal, [new AbortController().signal, done.signal]);
    expect(combined.aborted).toBe(true);
    expect(combined.reason).toBe('early');
  });

  test('every built-in is present once the module has run; ours are not enumerable', () => {
    for (const [owner, name, ours] of POLYFILLS) {
      const descriptor = Object.getOwnPropertyDescriptor(owner, name);
      expect(typeof (owner as Record<string, unknown>)[name], name).toBe('function');
      if (descriptor?.value === ours) expect(descriptor, name).toMatchObject({ enumerable: false, writable: true });
    }
  });
});
