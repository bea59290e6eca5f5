import { redirect, type LoaderFunctionArgs } from 'react-router';
import { realtimeNeighbours } from '../../data/realtime/realtimeNeighbours';
import { useSessionStore } from '../../data/session/useSessionStore';
import { useMembershipsStore } from '../../data/stores/useMembershipsStore';
import { useServersStore, type Server } from '../../data/stores/useServersStore';
import { useUserSettingsStore, whenUserSettingsReady } from '../../platform/settings/useUserSettingsStore';
import { trimTrailingSlashes } from './guestPaths';
import { preloadSignedInLayout } from './lazySignedInLayout';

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

type ServerListAnswer = { servers: Server[] } | { failure: unknown } | null;

/** Asks for the user's servers at once; the answer is looked at once the user is known. */
function askForServers(): Promise<ServerListAnswer> {
  const loadMyServers = realtimeNeighbours().loadMyServers;
  if (!loadMyServers) return Promise.resolve(null);
  return loadMyServers().then(
    (servers) => ({ servers }),
    (failure: unknown) => ({ failure }),
  );
}

async function loadedServers(asked: Promise<ServerListAnswer>): Promise<Server[]> {
  const answer = await asked;
  if (answer && 'servers' in answer) return answer.servers;
  if (answer) console.error('list_me_servers failed', answer.failure);
  return storedServers();
}

// The signed-in area's load in each navigation, shared by the app loader and the start page's
// loader beside it, whichever runs first.
const loadsOfNavigation = new WeakMap<Request, Promise<AppLoaderData>>();

function signedInAreaOnce(request: Request): Promise<AppLoaderData> {
  let loading = loadsOfNavigation.get(request);
  if (!loading) {
    loading = loadSignedInArea(request);
    loadsOfNavigation.set(request, loading);
  }
  return loading;
}

/**
 * The page "/" opens: the last server visited while the user still belongs to it, else the
 * first. The user's settings load beside the loaders, and the server list may come back
 * first: the remembered server is read only once they are in.
 */
export async function startPageLoader({ request }: LoaderFunctionArgs): Promise<null> {
  await useSessionStore.getState().ensureMe();
  if (!useSessionStore.getState().me) return null;
  const { servers } = await signedInAreaOnce(request);
  await whenUserSettingsReady();
  const lastServerId = useUserSettingsStore.getState().settings.ui.lastServerId;
  const target = servers.find((server) => String(server.id) === lastServerId) ?? servers[0];
  throw redirect(target ? `/${target.id}` : '/home');
}

/** Whether the address leads to a server's page: the start page "/" or a server's id. */
function opensServerPage(pathname: string): boolean {
  const first = trimTrailingSlashes(pathname).split('/')[1] ?? '';
  return first === '' || /^\d+$/.test(first);
}

async function loadSignedInArea(request: Request): Promise<AppLoaderData> {
  // The user is shared with the root loader beside this one. Signed out, the auth guard sends
  // the visitor to sign-in: a start page of its own would be one more navigation before that.
  await useSessionStore.getState().ensureMe();
  if (!useSessionStore.getState().me) return { servers: [] };
  const liveState = import('./liveState');
  // Most starts open a server's page: its code loads beside the frame's instead of after it.
  if (opensServerPage(new URL(request.url).pathname)) void import('../serverPage').catch(() => undefined);
  // The page's frame brings the servers feature, which answers for the server list: the list is
  // asked for once the frame's module is in, and the frame is in when the page renders.
  await preloadSignedInLayout();
  const servers = await loadedServers(askForServers());
  const ids = servers.map((server) => String(server.id));
  // The inbox pulls are under way before any channel page opens: its first page waits for them
  // to open at the last-read message, and a pull not yet started is not waited for.
  await liveState
    .then(({ refreshServerState }) => refreshServerState(ids))
    .catch((error: unknown) => console.error('refreshServerState failed', error));
  return { servers };
}

/** The signed-in area: loads the user's servers and refreshes what depends on them. */
export function appLoader({ request }: LoaderFunctionArgs): Promise<AppLoaderData> {
  return signedInAreaOnce(request);
}
