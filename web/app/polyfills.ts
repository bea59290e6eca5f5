// Built-ins that Chromium 102 (QtWebEngine 6.4) lacks. Each is installed only where the
// engine does not have it, as a non-enumerable property like the real one. Imported first
// by the entry module, before anything that could call them.

type Callback<T, R> = (value: T, index: number) => R;

interface SetLike<T> {
  size: number;
  has(value: T): boolean;
  keys(): Iterator<T>;
}

function toIntegerOrInfinity(value: unknown): number {
  const n = Math.trunc(Number(value));
  return Number.isNaN(n) ? 0 : n;
}

// Copies an array-like in order, reading holes as undefined (what the *By-copy methods do).
function denseCopy<T>(source: ArrayLike<T>): T[] {
  const length = source.length;
  const copy = new Array<T>(length);
  for (let i = 0; i < length; i++) copy[i] = source[i];
  return copy;
}

function toSorted<T>(this: ArrayLike<T>, compare?: (a: T, b: T) => number): T[] {
  if (compare !== undefined && typeof compare !== 'function') {
    throw new TypeError('The comparison function must be either a function or undefined');
  }
  return denseCopy(this).sort(compare);
}

function toReversed<T>(this: ArrayLike<T>): T[] {
  return denseCopy(this).reverse();
}

function toSpliced<T>(this: ArrayLike<T>, ...args: unknown[]): T[] {
  const copy = denseCopy(this);
  (copy.splice as (...a: unknown[]) => T[])(...args);
  return copy;
}

function arrayWith<T>(this: ArrayLike<T>, index: number, value: T): T[] {
  const relative = toIntegerOrInfinity(index);
  const actual = relative < 0 ? this.length + relative : relative;
  if (actual < 0 || actual >= this.length) throw new RangeError('Invalid index : ' + index);
  const copy = denseCopy(this);
  copy[actual] = value;
  return copy;
}

function objectGroupBy<T>(items: Iterable<T>, keyOf: Callback<T, PropertyKey>): Record<PropertyKey, T[]> {
  const groups: Record<PropertyKey, T[]> = Object.create(null);
  let index = 0;
  for (const item of items) {
    const raw = keyOf(item, index++);
    const key = typeof raw === 'symbol' ? raw : String(raw);
    (groups[key] ??= []).push(item);
  }
  return groups;
}

function mapGroupBy<T, K>(items: Iterable<T>, keyOf: Callback<T, K>): Map<K, T[]> {
  const groups = new Map<K, T[]>();
  let index = 0;
  for (const item of items) {
    const raw = keyOf(item, index++);
    const key = (Object.is(raw, -0) ? 0 : raw) as K;
    const group = groups.get(key);
    if (group) group.push(item);
    else groups.set(key, [item]);
  }
  return groups;
}

function withResolvers<T>(this: PromiseConstructor) {
  let resolve!: (value: T | PromiseLike<T>) => void;
  let reject!: (reason?: unknown) => void;
  const promise = new this<T>((res, rej) => {
    resolve = res;
    reject = rej;
  });
  return { promise, resolve, reject };
}

function abortSignalTimeout(milliseconds: number): AbortSignal {
  const controller = new AbortController();
  setTimeout(() => controller.abort(new DOMException('signal timed out', 'TimeoutError')), milliseconds);
  return controller.signal;
}

function abortSignalAny(signals: Iterable<AbortSignal>): AbortSignal {
  const controller = new AbortController();
  const list = [...signals];
  const aborted = list.find((signal) => signal.aborted);
  if (aborted) {
    controller.abort(aborted.reason);
    return controller.signal;
  }
  const onAbort = (event: Event) => {
    for (const signal of list) signal.removeEventListener('abort', onAbort);
    controller.abort((event.target as AbortSignal).reason);
  };
  for (const signal of list) signal.addEventListener('abort', onAbort);
  return controller.signal;
}

function setRecord<T>(other: SetLike<T>): SetLike<T> {
  if (other === null || typeof other !== 'object') throw new TypeError('The argument must be set-like');
  const size = Number(other.size);
  if (Number.isNaN(size)) throw new TypeError("The argument's size must be a number");
  if (typeof other.has !== 'function' || typeof other.keys !== 'function') {
    throw new TypeError("The argument must have 'has' and 'keys' methods");
  }
  return other;
}

function* keysOf<T>(other: SetLike<T>): Generator<T> {
  const iterator = other.keys();
  for (let step = iterator.next(); !step.done; step = iterator.next()) yield step.value;
}

function union<T>(this: Set<T>, other: SetLike<T>): Set<T> {
  const result = new Set(this);
  for (const value of keysOf(setRecord(other))) result.add(value);
  return result;
}

function intersection<T>(this: Set<T>, other: SetLike<T>): Set<T> {
  const record = setRecord(other);
  const result = new Set<T>();
  if (this.size <= record.size) {
    for (const value of this) if (record.has(value)) result.add(value);
  } else {
    for (const value of keysOf(record)) if (this.has(value)) result.add(value);
  }
  return result;
}

function difference<T>(this: Set<T>, other: SetLike<T>): Set<T> {
  const record = setRecord(other);
  const result = new Set(this);
  if (this.size <= record.size) {
    for (const value of this) if (record.has(value)) result.delete(value);
  } else {
    for (const value of keysOf(record)) result.delete(value);
  }
  return result;
}

function symmetricDifference<T>(this: Set<T>, other: SetLike<T>): Set<T> {
  const result = new Set(this);
  for (const value of keysOf(setRecord(other))) {
    if (this.has(value)) result.delete(value);
    else result.add(value);
  }
  return result;
}

function isSubsetOf<T>(this: Set<T>, other: SetLike<T>): boolean {
  const record = setRecord(other);
  if (this.size > record.size) return false;
  for (const value of this) if (!record.has(value)) return false;
  return true;
}

function isSupersetOf<T>(this: Set<T>, other: SetLike<T>): boolean {
  const record = setRecord(other);
  if (this.size < record.size) return false;
  for (const value of keysOf(record)) if (!this.has(value)) return false;
  return true;
}

function isDisjointFrom<T>(this: Set<T>, other: SetLike<T>): boolean {
  const record = setRecord(other);
  if (this.size <= record.size) {
    for (const value of this) if (record.has(value)) return false;
  } else {
    for (const value of keysOf(record)) if (this.has(value)) return false;
  }
  return true;
}

/** What is installed where: [owner, property name, implementation]. */
export const POLYFILLS: ReadonlyArray<readonly [object, string, Function]> = [
  [Array.prototype, 'toSorted', toSorted],
  [Array.prototype, 'toReversed', toReversed],
  [Array.prototype, 'toSpliced', toSpliced],
  [Array.prototype, 'with', arrayWith],
  [Object, 'groupBy', objectGroupBy],
  [Map, 'groupBy', mapGroupBy],
  [Promise, 'withResolvers', withResolvers],
  [AbortSignal, 'timeout', abortSignalTimeout],
  [AbortSignal, 'any', abortSignalAny],
  [Set.prototype, 'union', union],
  [Set.prototype, 'intersection', intersection],
  [Set.prototype, 'difference', difference],
  [Set.prototype, 'symmetricDifference', symmetricDifference],
  [Set.prototype, 'isSubsetOf', isSubsetOf],
  [Set.prototype, 'isSupersetOf', isSupersetOf],
  [Set.prototype, 'isDisjointFrom', isDisjointFrom],
];

for (const [owner, name, implementation] of POLYFILLS) {
  if (!(name in owner)) {
    Object.defineProperty(owner, name, { value: implementation, writable: true, configurable: true, enumerable: false });
  }
}
