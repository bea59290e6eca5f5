import { apiServer } from './api/apiServer';
import { isoTime } from './clock';
import type { LocalServiceOptions } from './config';
import { startListener, type Listener, type ListenerPlumbing } from './http/listener';
import { identityServer } from './identity/identityServer';
import { startGatewayListener } from './realtime/gatewayListener';
import { withRealtimeTestRoutes } from './realtime/testRoutes';
import { ServiceState } from './state';
import { testRoutes } from './testing/testRoutes';
import type { MediaServer } from './media/mediaServer';
import { startMediaServer } from './voice/mediaStart';

export interface LocalService {
  /** Base URL of the identity server (the client's AUTH_URL), no trailing slash. */
  authUrl: string;
  /** Base URL of the REST API (the client's API_URL), no trailing slash. */
  apiUrl: string;
  /** Base URL of the object store (the client's OBJECT_STORE_URL): the API's origin serves it. */
  objectStoreUrl: string;
  /** WebSocket URL of the realtime gateway: ws://127.0.0.1:<port>/connection/websocket. */
  realtimeUrl: string;
  /** Base URL of the media server (the join-token reply's `server_url`): ws://127.0.0.1:<port>. */
  mediaUrl: string;
  /** The media server in this process (tests remove participants through it). */
  mediaServer: MediaServer;
  close(): Promise<void>;
}

/** Starts the service in this process, on loopback; ports default to ephemeral ones. */
export async function startLocalService(options: LocalServiceOptions = {}): Promise<LocalService> {
  const state = await ServiceState.create(options);
  const plumbing: ListenerPlumbing = {
    testRoutes: withRealtimeTestRoutes(state.realtime, testRoutes(state)),
    record: (req) => state.requestLog.record(req, isoTime(state.clock.now())),
    fault: (req) => state.faults.take(req),
  };
  let authUrl = '';
  const identity = identityServer({ ...state, authUrl: () => authUrl });
  const auth = await startListener('auth', options.authPort ?? 0, identity, plumbing);
  authUrl = auth.url;
  let api: Listener | undefined;
  let realtime: Listener | undefined;
  let voice: Awaited<ReturnType<typeof startMediaServer>> | undefined;
  try {
    voice = await startMediaServer(state, options);
    api = await startListener('api', options.apiPort ?? 0, apiServer({ ...state, ...voice.api }), plumbing);
    realtime = await startGatewayListener(options.realtimePort ?? 0, state.realtime);
  } catch (error) {
    await Promise.all([auth.close(), api?.close(), realtime?.close(), voice?.listener.close()]);
    throw error;
  }
  const listeners = [auth, api, realtime, voice.listener];
  return {
    authUrl: auth.url,
    apiUrl: api.url,
    objectStoreUrl: api.url,
    realtimeUrl: realtime.url,
    mediaUrl: voice.listener.url,
    mediaServer: voice.media,
    close: async () => {
      await Promise.all(listeners.map((listener) => listener.close()));
    },
  };
}

