import type { SyncPage } from './syncPages';

export const SYNC_PAGE_SIZE = 200;
/** Pages per pull, restarts included. */
export const SYNC_MAX_PAGES = 50;

export interface PagedPull<D> {
  since: string;
  fetchPage: (since: string, pageToken: string) => Promise<SyncPage<D>>;
  applyDelta: (delta: D) => void;
  /** The service asked to start over from "0". */
  onRestart?: () => void;
  /** False once the pull's sync session was abandoned. */
  isCurrent: () => boolean;
  /** The error line when the pages never end. */
  tooManyPagesLine: string;
}

/**
 * Pulls deltas since a version, page by page (the version stays, the page token moves), and
 * answers the version to continue from next time; undefined when the pull was abandoned.
 * Stores are never emptied for a full sync: only what its deltas name changes.
 */
export async function runPagedPull<D>(pull: PagedPull<D>): Promise<string | undefined> {
  let since = pull.since;
  let pageToken = '';
  let lastSnapshot = since;
  for (let pass = 0; pass < SYNC_MAX_PAGES; pass += 1) {
    const page = await pull.fetchPage(since, pageToken);
    if (!pull.isCurrent()) return undefined;
    if (page.requiresFullSync && since !== '0') {
      since = '0';
      pageToken = '';
      pull.onRestart?.();
      continue;
    }
    for (const delta of page.deltas) pull.applyDelta(delta);
    lastSnapshot = page.snapshotVersion;
    if (page.nextPageToken === '') return lastSnapshot;
    pageToken = page.nextPageToken;
  }
  console.error(pull.tooManyPagesLine);
  return lastSnapshot;
}
