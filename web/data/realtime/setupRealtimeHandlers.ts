import { useSessionStore } from '../session/useSessionStore';
import { useMembershipsStore } from '../stores/useMembershipsStore';
import { pullAllServerChannelInboxes } from '../sync/channelInboxSync';
import { pullPersonalState } from '../sync/personalSync';
import { setPersonalDispatchHandlers } from './personalDispatchHandlers';
import { getRealtimeClient, onReconnected } from './realtimeClient';
import { personalHandlers, serverHintHandlers } from './realtimeHandlers';
import { realtimeNeighbours } from './realtimeNeighbours';
import { resetRealtimeState } from './resetRealtimeState';
import { runLogged } from './runLogged';
import { setServerHintHandlers, syncServerHintSubscriptions } from './serverHintSubscriptions';

let realtimeHandlersInstalled = false;

const membershipIds = (ids: readonly string[]) => ids.map(String);

/** Same length and every new id among the previous ones: the order alone changed. */
export function sameIdSet(previous: readonly string[], next: readonly string[]): boolean {
  return previous.length === next.length && next.every((id) => previous.includes(id));
}

/** A connection after the first may have missed events: reload what they would have changed. */
function reloadAfterReconnect(): void {
  const neighbours = realtimeNeighbours();
  runLogged('loadMyServers on reconnect', () => neighbours.loadMyServers?.());
  runLogged('pullPersonalState on reconnect', () => pullPersonalState());
  runLogged('loadBlocks on reconnect', () => neighbours.loadBlocks?.());
  const ids = membershipIds(useMembershipsStore.getState().ids);
  runLogged('pullAllServerChannelInboxes on reconnect', () => pullAllServerChannelInboxes(ids));
  runLogged('syncServerHintSubscriptions on reconnect', () => syncServerHintSubscriptions(ids));
}

function watchMemberships(): void {
  useMembershipsStore.subscribe((state, previous) => {
    const ids = membershipIds(state.ids);
    if (sameIdSet(membershipIds(previous.ids), ids)) return;
    runLogged('syncServerHintSubscriptions on membership change', () => syncServerHintSubscriptions(ids));
    // A server whose events were refused may be readable now.
    for (const serverId of realtimeNeighbours().deniedEventServers?.() ?? []) {
      if (ids.includes(serverId)) {
        runLogged(`loadServerEvents on membership change ${serverId}`, () => realtimeNeighbours().loadServerEvents?.(serverId));
      }
    }
  });
}

function watchSignedInUser(): void {
  // Runs inside `setMe(null)`, before its caller's next statement.
  useSessionStore.subscribe((state, previous) => {
    if (previous.me && !state.me) resetRealtimeState();
  });
}

/**
 * Wires dispatch events, reconnections, memberships and sign-out to the stores, once per page.
 * Everything is in place before the first connection is awaited, so a failed first connection
 * still leaves the sign-out reset and the reconnect reload installed. A user's first connection
 * is never taken for a reconnection: the loaders' first pulls cover it.
 */
export async function setupRealtimeHandlers(): Promise<void> {
  if (realtimeHandlersInstalled) return;
  realtimeHandlersInstalled = true;
  setPersonalDispatchHandlers(personalHandlers());
  setServerHintHandlers(serverHintHandlers());
  watchMemberships();
  watchSignedInUser();
  onReconnected(reloadAfterReconnect);
  await getRealtimeClient();
}
