import type { StoreApi } from 'zustand';

export interface Identified {
  id: string;
}

/** A collection of records keyed by id, in display order. */
export interface EntityState<T extends Identified> {
  byId: Record<string, T>;
  /** Each stored id once; the same set as the keys of `byId`. */
  ids: string[];
  getById: (id: string) => T | undefined;
  /** Replaces the record whole; a new id goes to the end. */
  addOrUpdate: (record: T) => void;
  addOrUpdateMany: (records: readonly T[]) => void;
  /** Exactly these records: a repeated id keeps its first place and its last record. */
  replaceAll: (records: readonly T[]) => void;
  remove: (id: string) => void;
  clear: () => void;
}

/** Puts records into a map and an id list (mutating both): a new id goes last, a repeated one keeps its place. */
export function indexRecords<T extends Identified>(records: readonly T[], byId: Record<string, T> = {}, ids: string[] = []) {
  for (const record of records) {
    if (!Object.hasOwn(byId, record.id)) ids.push(record.id);
    byId[record.id] = record;
  }
  return { byId, ids };
}

/** The state and operations of an entity store, for a zustand store that may add its own beside them. */
export function entityStore<T extends Identified, S extends EntityState<T> = EntityState<T>>(
  set: StoreApi<S>['setState'],
  get: StoreApi<S>['getState'],
): EntityState<T> {
  const publish = (next: Pick<EntityState<T>, 'byId' | 'ids'>) => set(next as Partial<S>);
  return {
    byId: {},
    ids: [],
    getById: (id) => (Object.hasOwn(get().byId, id) ? get().byId[id] : undefined),
    addOrUpdate: (record) => get().addOrUpdateMany([record]),
    addOrUpdateMany: (records) => {
      const { byId, ids } = get();
      publish(indexRecords(records, { ...byId }, [...ids]));
    },
    replaceAll: (records) => publish(indexRecords(records)),
    remove: (id) => {
      const { byId, ids } = get();
      if (!Object.hasOwn(byId, id)) return;
      const { [id]: _removed, ...rest } = byId;
      publish({ byId: rest, ids: ids.filter((stored) => stored !== id) });
    },
    clear: () => publish({ byId: {}, ids: [] }),
  };
}
