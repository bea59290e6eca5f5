export type JsonObject = Record<string, unknown>;

/** One entity of a projection: the fields that name it, and its state fields. */
export interface ProjectedEntity {
  /** Written in every delta, deletions included: `{entity_type, entity_id}` or `{channel_id}`. */
  identity: JsonObject;
  /** Written in upserts only: `{dm_inbox: …}`, `{state: …}`. */
  state: JsonObject;
}

interface Change {
  key: string;
  version: number;
  identity: JsonObject;
  /** Absent for a deletion. */
  state?: JsonObject;
}

export interface SyncPage {
  deltas: JsonObject[];
  next_page_token: string;
  requires_full_sync: boolean;
  snapshot_version: string;
}

// Changes kept per projection; a client behind the oldest starts over.
const RETAINED_CHANGES = 1000;

const FULL_SYNC: SyncPage = { deltas: [], next_page_token: '', requires_full_sync: true, snapshot_version: '0' };

const wholeNumber = (text: string): number | undefined => (/^\d{1,15}$/.test(text) ? Number(text) : undefined);

/** Page tokens: "s.<snapshot>.<after>" while a snapshot is read, "d.<after>" while changes are. */
function readToken(token: string): { snapshot?: number; after: number } | undefined {
  const parts = token.split('.');
  const numbers = parts.slice(1).map(wholeNumber);
  if (numbers.some((value) => value === undefined)) return undefined;
  if (parts[0] === 's' && numbers.length === 2) return { snapshot: numbers[0], after: numbers[1]! };
  if (parts[0] === 'd' && numbers.length === 1) return { after: numbers[0]! };
  return undefined;
}

/**
 * A version-ordered projection of one user's state: the live entities, each with the version of
 * its last change, and the recent changes. Versions come from a service-wide sequence, so a
 * projection made anew (after a reset) starts above every version handed out before it, and an
 * old cursor is recognised as too old rather than read against the wrong history.
 */
export class ProjectionLog {
  private readonly live = new Map<string, { version: number; entity: ProjectedEntity; text: string }>();
  private changes: Change[] = [];
  /** The latest version; a cursor at it has seen everything. */
  version: number;
  /** Cursors below this are too old: the changes after them are gone. */
  private horizon: number;

  /** Each entity takes a version of its own: a snapshot is paged through by version. */
  constructor(
    entities: Map<string, ProjectedEntity>,
    nextVersion: () => number,
    private readonly retained = RETAINED_CHANGES,
  ) {
    for (const [key, entity] of entities) this.live.set(key, { version: nextVersion(), entity, text: JSON.stringify(entity) });
    this.version = nextVersion();
    this.horizon = this.version;
  }

  /** Replaces the projection's entities, recording a change for each one that differs; answers whether any did. */
  update(entities: Map<string, ProjectedEntity>, nextVersion: () => number): boolean {
    const before = this.version;
    for (const [key, entity] of entities) {
      const text = JSON.stringify(entity);
      if (this.live.get(key)?.text === text) continue;
      const version = this.record({ key, version: nextVersion(), ...entity });
      this.live.set(key, { version, entity, text });
    }
    for (const [key, { entity }] of this.live) {
      if (entities.has(key)) continue;
      this.record({ key, version: nextVersion(), identity: entity.identity });
      this.live.delete(key);
    }
    return this.version !== before;
  }

  /**
   * One page of deltas. From "0": every live entity as an upsert, and the version the snapshot
   * was taken at, so changes made while it is paged through come in the next pull. From a
   * version: the changes after it. An unknown, too old or unreadable cursor asks for a full sync.
   */
  page(sinceVersion: string, pageToken: string, pageSize: number): SyncPage {
    const since = wholeNumber(sinceVersion);
    const token = pageToken === '' ? { snapshot: since === 0 ? this.version : undefined, after: since ?? 0 } : readToken(pageToken);
    if (since === undefined || token === undefined || token.after > this.version) return FULL_SYNC;
    if (since === 0) return token.snapshot === undefined || token.snapshot > this.version ? FULL_SYNC : this.snapshotPage(token.snapshot, token.after, pageSize);
    if (token.snapshot !== undefined || token.after < since || since < this.horizon) return FULL_SYNC;
    return this.changesPage(token.after, pageSize);
  }

  private snapshotPage(snapshot: number, after: number, pageSize: number): SyncPage {
    const entries = [...this.live.values()].filter((entry) => entry.version > after).sort((a, b) => a.version - b.version);
    const page = entries.slice(0, pageSize);
    const more = entries.length > pageSize;
    return {
      deltas: page.map(({ version, entity }) => upsert(version, entity.identity, entity.state)),
      next_page_token: more ? `s.${snapshot}.${page[page.length - 1].version}` : '',
      requires_full_sync: false,
      snapshot_version: String(snapshot),
    };
  }

  private changesPage(after: number, pageSize: number): SyncPage {
    const newer = this.changes.filter((change) => change.version > after);
    const page = newer.slice(0, pageSize);
    const more = newer.length > pageSize;
    return {
      deltas: page.map((change) => (change.state ? upsert(change.version, change.identity, change.state) : deletion(change.version, change.identity))),
      next_page_token: more ? `d.${page[page.length - 1].version}` : '',
      requires_full_sync: false,
      snapshot_version: String(more ? page[page.length - 1].version : this.version),
    };
  }

  private record(change: Change): number {
    this.changes.push(change);
    this.version = change.version;
    if (this.changes.length > this.retained) this.horizon = this.changes.shift()!.version;
    return change.version;
  }
}

const upsert = (version: number, identity: JsonObject, state: JsonObject): JsonObject => ({
  version: String(version),
  ...identity,
  operation: 'PROJECTION_OPERATION_UPSERT',
  ...state,
});

const deletion = (version: number, identity: JsonObject): JsonObject => ({
  version: String(version),
  ...identity,
  operation: 'PROJECTION_OPERATION_DELETE',
});
