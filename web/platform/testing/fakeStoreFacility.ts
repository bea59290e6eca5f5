import { fakeBridge } from './fakeBridge';

// The key-value store facility as its contract describes it, in memory: `files` holds what
// has been saved to disk, separately from the open (unsaved) state.

export class FakeStoreFacility {
  /** The saved content of each file. */
  readonly files = new Map<string, Record<string, unknown>>();
  failLoad = false;
  private open = new Map<number, { path: string; entries: Record<string, unknown> }>();

  install(): void {
    fakeBridge.handle('plugin:store|load', ({ path }) => {
      if (this.failLoad) throw 'failed to read the store file';
      const known = [...this.open].find(([, file]) => file.path === path);
      if (known) return known[0];
      const rid = this.open.size + 1;
      this.open.set(rid, { path: path as string, entries: structuredClone(this.files.get(path as string) ?? {}) });
      return rid;
    });
    fakeBridge.handle('plugin:store|get', ({ rid, key }) => {
      const entries = this.file(rid).entries;
      return Object.hasOwn(entries, key as string) ? [entries[key as string], true] : [null, false];
    });
    fakeBridge.handle('plugin:store|set', ({ rid, key, value }) => {
      this.file(rid).entries[key as string] = value;
      return null;
    });
    fakeBridge.handle('plugin:store|save', ({ rid }) => {
      const file = this.file(rid);
      this.files.set(file.path, structuredClone(file.entries));
      return null;
    });
  }

  /** Puts a file on disk, as if written before the page opened it. */
  seed(path: string, entries: Record<string, unknown>): void {
    this.files.set(path, structuredClone(entries));
    for (const file of this.open.values()) if (file.path === path) file.entries = structuredClone(entries);
  }

  /** Forgets every file's content; open handles stay valid. */
  clear(): void {
    this.files.clear();
    for (const file of this.open.values()) file.entries = {};
  }

  private file(rid: unknown) {
    const file = this.open.get(rid as number);
    if (!file) throw `unknown store resource ${String(rid)}`;
    return file;
  }
}
