import { ProjectionOperation } from '../records/personalState';
import { runPagedPull } from './pagedPull';
import { SingleFlightPulls } from './singleFlightPulls';
import { channelInboxCursor, currentSyncSession, forgetChannelInboxCursor, setChannelInboxCursor } from './syncCursors';
import type { ServerChannelInboxDelta } from './syncPages';
import { fetchServerChannelInboxSyncPage } from './syncRequests';
import { useChannelInboxStore } from './useChannelInboxStore';

/** One channel's inbox change; a failure is logged and skipped. */
export function applyServerChannelInboxDelta(serverId: string, delta: ServerChannelInboxDelta): void {
  try {
    const inbox = useChannelInboxStore.getState();
    if (delta.operation === ProjectionOperation.PROJECTION_OPERATION_DELETE) inbox.remove(delta.channelId);
    else if (delta.operation === ProjectionOperation.PROJECTION_OPERATION_UPSERT) {
      inbox.addOrUpdate({
        id: delta.channelId,
        serverId,
        hasUnreadMentions: delta.state?.hasUnreadMentions ?? false,
        lastReadMessageId: delta.state?.lastReadMessageId || '0',
      });
    }
  } catch (error) {
    console.error('applyServerChannelInboxDelta failed', error, delta);
  }
}

async function runChannelInboxPull(serverId: string, reset: boolean): Promise<void> {
  const session = currentSyncSession();
  if (reset) forgetChannelInboxCursor(serverId);
  // A restart changes only this pull's own version; the cursor moves when the pull ends.
  const next = await runPagedPull({
    since: channelInboxCursor(serverId),
    fetchPage: (since, pageToken) => fetchServerChannelInboxSyncPage(serverId, since, pageToken),
    applyDelta: (delta) => applyServerChannelInboxDelta(serverId, delta),
    isCurrent: () => currentSyncSession() === session,
    tooManyPagesLine: `pullServerChannelInbox(${serverId}) aborted: MAX_PAGES exceeded`,
  });
  if (next !== undefined) setChannelInboxCursor(serverId, next);
}

const inboxPulls = new SingleFlightPulls<string>(runChannelInboxPull);

/** Pulls one server's channel inbox since its last pull; pulls of different servers run side by side. */
export function pullServerChannelInbox(serverId: string, options: { reset?: boolean } = {}): Promise<void> {
  return inboxPulls.pull(serverId, options.reset ?? false);
}

/** Settles when the inbox pulls running now have ended: the read markers they bring are then in the store. */
export function channelInboxPullsSettled(): Promise<void> {
  return inboxPulls.settled();
}

/** Pulls every given server's inbox at once; resolves when all have settled, each failure logged. */
export async function pullAllServerChannelInboxes(serverIds: readonly string[]): Promise<void> {
  const results = await Promise.allSettled(serverIds.map((serverId) => pullServerChannelInbox(serverId)));
  results.forEach((result, index) => {
    if (result.status === 'rejected') console.error(`pullServerChannelInbox(${serverIds[index]}) failed:`, result.reason);
  });
}
