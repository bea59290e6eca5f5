import { redirect, type LoaderFunctionArgs } from 'react-router';
import { realtimeNeighbours } from '../../data/realtime/realtimeNeighbours';
import { runLogged } from '../../data/realtime/runLogged';
import { syncServerHintSubscriptions } from '../../data/realtime/serverHintSubscriptions';
import { enableMentionNotifier, takeInitialInboxPull } from '../../data/realtime/signedInRealtime';
import { useSessionStore } from '../../data/session/useSessionStore';
import { useMembershipsStore } from '../../data/stores/useMembershipsStore';
import { useServersStore, type Server } from '../../data/stores/useServersStore';
import { pullAllServerChannelInboxes } from '../../data/sync/channelInboxSync';
import { useUserSettingsStore, whenUserSettingsReady } from '../settings/useUserSettingsStore';
import { trimTrailingSlashes } from './guestPaths';

export interface AppLoaderData {
  servers: Server[];
}

/** The servers of the memberships already known, in their order. */
function storedServers(): Server[] {
  const { byId } = useServersStore.getState();
  return useMembershipsStore
    .getState()
    .ids.filter((id) => Object.hasOwn(byId, id))
    .map((id) => byId[id]);
}

async function loadServers(): Promise<Server[]> {
  const loadMyServers = realtimeNeighbours().loadMyServers;
  if (!loadMyServers) return storedServers();
  try {
    return await loadMyServers();
  } catch (error) {
    console.error('list_me_servers failed', error);
    return storedServers();
  }
}

/**
 * The page "/" opens: the last server visited while the user still belongs to it, else the
 * first. This loader runs beside the ones that load the user and their settings, and the
 * server list may come back first: the remembered server is read only once they are in.
 */
async function startPath(servers: readonly Server[]): Promise<string> {
  if (!useSessionStore.getState().me) await useSessionStore.getState().fetchMe();
  await whenUserSettingsReady();
  const lastServerId = useUserSettingsStore.getState().settings.ui.lastServerId;
  const target = servers.find((server) => String(server.id) === lastServerId) ?? servers[0];
  return target ? `/${target.id}` : '/home';
}

/** The signed-in area: loads the user's servers, refreshes what depends on them, and picks the start page. */
export async function appLoader({ request }: LoaderFunctionArgs): Promise<AppLoaderData> {
  const servers = await loadServers();
  const atRoot = trimTrailingSlashes(new URL(request.url).pathname) === '';
  const ids = servers.map((server) => String(server.id));

  if (takeInitialInboxPull()) {
    // The mention notifier takes the pulled inboxes as its starting point.
    void pullAllServerChannelInboxes(ids)
      .catch((error: unknown) => console.error('initial pullAllServerChannelInboxes failed', error))
      .finally(enableMentionNotifier);
  } else {
    runLogged('pullAllServerChannelInboxes', () => pullAllServerChannelInboxes(ids));
  }
  runLogged('syncServerHintSubscriptions', () => syncServerHintSubscriptions(ids));
  for (const id of ids) realtimeNeighbours().ensureServerEventsSeenMark?.(id);

  if (atRoot) throw redirect(await startPath(servers));
  return { servers };
}
