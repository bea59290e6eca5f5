// Where the next pulls start: the personal state's version and each server's channel-inbox
// version ("0" means from the beginning).
let personalSyncCursor = '0';
const channelInboxCursors = new Map<string, string>();
// Bumped when the signed-in user goes away: pulls started before must leave no trace.
let syncSession = 0;

export const personalCursor = (): string => personalSyncCursor;

export function setPersonalCursor(version: string): void {
  personalSyncCursor = version;
}

export const channelInboxCursor = (serverId: string): string => channelInboxCursors.get(serverId) ?? '0';

export function setChannelInboxCursor(serverId: string, version: string): void {
  channelInboxCursors.set(serverId, version);
}

export function forgetChannelInboxCursor(serverId: string): void {
  channelInboxCursors.delete(serverId);
}

/** The next pulls of both kinds start from the beginning. */
export function resetSyncCursors(): void {
  personalSyncCursor = '0';
  channelInboxCursors.clear();
}

export const currentSyncSession = (): number => syncSession;

/**
 * Ends the signed-in user's syncs: pulls still running apply nothing more and move no cursor,
 * and new pulls never join them.
 */
export function abandonRunningSyncs(): void {
  syncSession += 1;
}
