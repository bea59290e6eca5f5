// The message store's two collections, persistent: a change makes a new value that shares all
// but the few small pieces it touches with the old one. So one live message costs the same
// whether the store holds a hundred posts or a hundred thousand, and subscribers still tell old
// from new by identity.

const FANOUT = 128;
const CHUNK = 256;

type Bucket<T> = ReadonlyMap<string, T>;
type Level<T> = ReadonlyArray<Bucket<T> | undefined>;

function hashOf(key: string): number {
  let hash = 0x811c9dc5;
  for (let i = 0; i < key.length; i++) hash = Math.imul(hash ^ key.charCodeAt(i), 0x01000193);
  return hash >>> 0;
}

const slotsOf = (key: string): [number, number] => {
  const hash = hashOf(key);
  return [hash % FANOUT, (hash >>> 7) % FANOUT];
};

/** Records by id: a two-level hash table whose levels and buckets are copied only where a change lands. */
export class RecordMap<T> {
  private static readonly EMPTY = new RecordMap<never>([], 0);

  private constructor(
    private readonly root: ReadonlyArray<Level<T> | undefined>,
    readonly size: number,
  ) {}

  static empty<T>(): RecordMap<T> {
    return RecordMap.EMPTY;
  }

  /** The records of a map in one pass (a whole list, loaded at once, costs no copies). */
  static of<T>(records: ReadonlyMap<string, T>): RecordMap<T> {
    if (records.size === 0) return RecordMap.EMPTY;
    const root = new Array<Array<Map<string, T> | undefined> | undefined>(FANOUT);
    for (const [id, record] of records) {
      const [top, inner] = slotsOf(id);
      const level = (root[top] ??= new Array<Map<string, T> | undefined>(FANOUT));
      (level[inner] ??= new Map()).set(id, record);
    }
    return new RecordMap(root, records.size);
  }

  get(id: string): T | undefined {
    const [top, inner] = slotsOf(id);
    return this.root[top]?.[inner]?.get(id);
  }

  has(id: string): boolean {
    const [top, inner] = slotsOf(id);
    return this.root[top]?.[inner]?.has(id) ?? false;
  }

  set(id: string, record: T): RecordMap<T> {
    return this.change(id, (bucket) => new Map(bucket).set(id, record), this.has(id) ? 0 : 1);
  }

  delete(id: string): RecordMap<T> {
    if (!this.has(id)) return this;
    return this.change(
      id,
      (bucket) => {
        const next = new Map(bucket);
        next.delete(id);
        return next.size === 0 ? undefined : next;
      },
      -1,
    );
  }

  *values(): IterableIterator<T> {
    for (const level of this.root) for (const bucket of level ?? []) if (bucket) yield* bucket.values();
  }

  private change(id: string, rewrite: (bucket: Bucket<T>) => Bucket<T> | undefined, grown: number): RecordMap<T> {
    const [top, inner] = slotsOf(id);
    const root = this.root.length === 0 ? new Array<Level<T> | undefined>(FANOUT) : [...this.root];
    const level = root[top] ? [...root[top]!] : new Array<Bucket<T> | undefined>(FANOUT);
    level[inner] = rewrite(level[inner] ?? new Map());
    root[top] = level;
    return new RecordMap(root, this.size + grown);
  }
}

/** Ids in display order, in chunks: adding at the end copies the last chunk and the chunk list only. */
export class IdList implements Iterable<string> {
  private static readonly EMPTY = new IdList([], 0);

  private constructor(
    private readonly chunks: ReadonlyArray<readonly string[]>,
    readonly length: number,
  ) {}

  static of(ids: Iterable<string>): IdList {
    const all = [...ids];
    if (all.length === 0) return IdList.EMPTY;
    const chunks: string[][] = [];
    for (let start = 0; start < all.length; start += CHUNK) chunks.push(all.slice(start, start + CHUNK));
    return new IdList(chunks, all.length);
  }

  push(id: string): IdList {
    const last = this.chunks.at(-1);
    if (last && last.length < CHUNK) return new IdList([...this.chunks.slice(0, -1), [...last, id]], this.length + 1);
    return new IdList([...this.chunks, [id]], this.length + 1);
  }

  /** Without `id`; the list itself when it does not hold it. */
  without(id: string): IdList {
    const at = this.chunks.findIndex((chunk) => chunk.includes(id));
    if (at < 0) return this;
    const chunk = this.chunks[at].filter((held) => held !== id);
    const chunks = [...this.chunks];
    if (chunk.length === 0) chunks.splice(at, 1);
    else chunks[at] = chunk;
    return new IdList(chunks, this.length - 1);
  }

  at(index: number): string | undefined {
    let offset = index < 0 ? this.length + index : index;
    if (offset < 0 || offset >= this.length) return undefined;
    for (const chunk of this.chunks) {
      if (offset < chunk.length) return chunk[offset];
      offset -= chunk.length;
    }
    return undefined;
  }

  /** The last id that `test` accepts, looked for from the end without the iterator's cost. */
  findLast(test: (id: string) => boolean): string | undefined {
    for (let at = this.chunks.length - 1; at >= 0; at--) {
      const chunk = this.chunks[at];
      for (let index = chunk.length - 1; index >= 0; index--) if (test(chunk[index])) return chunk[index];
    }
    return undefined;
  }

  *[Symbol.iterator](): Iterator<string> {
    for (const chunk of this.chunks) yield* chunk;
  }

  toArray(): string[] {
    return this.chunks.flat();
  }
}
