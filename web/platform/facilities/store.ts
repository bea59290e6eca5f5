import { invoke } from '../bridge/bindings';

// The shell's key-value store facility: named JSON files in the application's data folder.
//
// | command            | arguments           | reply                                            |
// |--------------------|---------------------|--------------------------------------------------|
// | plugin:store|load  | { path }            | rid: number, the handle of the opened file       |
// | plugin:store|get   | { rid, key }        | [value, exists]: [null, false] for a missing key |
// | plugin:store|set   | { rid, key, value } | null (changes the file in memory only)           |
// | plugin:store|save  | { rid }             | null (writes the file to disk)                   |
//
// `path` is a file name relative to the data folder; loading a path that is already open
// answers a handle of the same file. A load of an unreadable file, and a get, set or save
// with an unknown rid, reject with an error string.

export interface StoreFile {
  /** The key's value, or undefined when the key is absent. */
  get<T = unknown>(key: string): Promise<T | undefined>;
  set(key: string, value: unknown): Promise<void>;
  save(): Promise<void>;
}

export async function loadStoreFile(path: string): Promise<StoreFile> {
  const rid = await invoke<number>('plugin:store|load', { path });
  return {
    async get<T>(key: string) {
      const [value, exists] = await invoke<[T, boolean]>('plugin:store|get', { rid, key });
      return exists ? value : undefined;
    },
    async set(key, value) {
      await invoke<null>('plugin:store|set', { rid, key, value });
    },
    async save() {
      await invoke<null>('plugin:store|save', { rid });
    },
  };
}
