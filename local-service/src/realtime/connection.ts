import { WebSocket, type RawData } from 'ws';
import type { Clock } from '../clock';
import { newUuid } from '../ids';
import type { ChannelStreams } from './channelStreams';
import { parseChannel } from './channels';
import { ClientErrors, Disconnects, ttlSeconds, type ClientError, type Disconnect, type Publication, type SubscribeResult } from './protocol';
import type { RealtimeTokens } from './tokens';

// A socket that has not sent its connect command by then is closed.
const STALE_AFTER_MS = 10_000;
// How long past its expiry a connection or subscription that was not refreshed stays open.
const EXPIRED_CLOSE_DELAY_MS = 25_000;
// Node fires a longer timeout at once (after a warning); a far expiry is looked at again then.
const LONGEST_TIMER_MS = 2 ** 31 - 1;
// How long the client has to answer a ping.
const PONG_TIMEOUT_MS = 8_000;
const SERVER_VERSION = 'local-service';

/** What a connection needs from the gateway around it. */
export interface ConnectionHost {
  readonly clock: Clock;
  readonly tokens: RealtimeTokens;
  readonly streams: ChannelStreams;
  readonly pingIntervalSeconds: number;
  /** A test keeps the user away: their connections fail for now, and the client tries again later. */
  refuses(userId: string): boolean;
  /** The connection is authenticated: publications may reach it from now on. */
  connected(connection: GatewayConnection): void;
  closed(connection: GatewayConnection): void;
}

export interface Subscription {
  /** Made by the gateway from the connection token, not by a subscribe command. */
  serverSide: boolean;
  /** Service time in ms by which a client-side subscription must have been refreshed. */
  expiresAt?: number;
}

type Request = Record<string, unknown>;

const isRequest = (value: unknown): value is Request => typeof value === 'object' && value !== null && !Array.isArray(value);
const textOf = (value: unknown): string => (typeof value === 'string' ? value : '');
const offsetOf = (value: unknown): number => (Number.isSafeInteger(value) && (value as number) > 0 ? (value as number) : 0);

/**
 * One client on the JSON client protocol: commands with an `id` and one method, replies with that
 * `id` and the method's result or an `error`, pushes without an id, `{}` as ping and pong. Several
 * commands may share one WebSocket message, one per line; the replies to them go out together.
 */
export class GatewayConnection {
  readonly client = newUuid();
  userId = '';
  connectedAt = 0;
  /** Service time in ms by which the connection must have refreshed its token. */
  expiresAt = 0;
  pongs = 0;
  readonly subscriptions = new Map<string, Subscription>();
  private state: 'connecting' | 'connected' | 'closed' = 'connecting';
  private outbox: string[] | null = null;
  private staleTimer: NodeJS.Timeout | undefined;
  private pingTimer: NodeJS.Timeout | undefined;
  private pongTimer: NodeJS.Timeout | undefined;
  private expiryTimer: NodeJS.Timeout | undefined;

  constructor(
    private readonly socket: WebSocket,
    private readonly host: ConnectionHost,
  ) {
    socket.on('message', (data, isBinary) => this.receive(data, isBinary));
    socket.on('close', () => this.closed());
    // A broken socket is followed by its close event; nothing more to do here.
    socket.on('error', () => undefined);
    this.staleTimer = setTimeout(() => this.disconnect(Disconnects.stale), STALE_AFTER_MS);
  }

  get isConnected(): boolean {
    return this.state === 'connected';
  }

  push(channel: string, publication: Publication): void {
    this.write({ push: { channel, pub: { data: publication.data, offset: publication.offset } } });
  }

  /** Closes with a code the client reads: reconnect (3000–3499) or stay away (3500–3999). */
  disconnect(disconnect: Disconnect): void {
    if (this.state === 'closed') return;
    this.flush();
    this.socket.close(disconnect.code, disconnect.reason);
    this.closed();
  }

  /** Drops the TCP connection without a close frame, as a lost network would. */
  abort(): void {
    this.socket.terminate();
    this.closed();
  }

  private receive(data: RawData, isBinary: boolean): void {
    if (isBinary) return this.disconnect(Disconnects.badRequest);
    const lines = data.toString().split('\n').filter((line) => line.trim() !== '');
    this.outbox = [];
    for (const line of lines) {
      if (this.state === 'closed') break;
      let command: unknown;
      try {
        command = JSON.parse(line);
      } catch {
        this.disconnect(Disconnects.badRequest);
        break;
      }
      this.handle(command);
    }
    this.flush();
  }

  private handle(command: unknown): void {
    if (!isRequest(command)) return this.disconnect(Disconnects.badRequest);
    const method = Object.keys(command).find((key) => key !== 'id');
    if (method === undefined && command.id === undefined) {
      clearTimeout(this.pongTimer);
      this.pongTimer = undefined;
      this.pongs += 1;
      return;
    }
    // An asynchronous message to the server: nothing here listens to them.
    if (method === 'send' && command.id === undefined) return;
    const id = command.id;
    const request = method === undefined ? undefined : (command[method] ?? {});
    if (!Number.isSafeInteger(id) || (id as number) <= 0 || !isRequest(request) || (method === 'connect') === this.isConnected) {
      return this.disconnect(Disconnects.badRequest);
    }
    const handlers: Record<string, (id: number, request: Request) => void> = {
      connect: (id, request) => this.connect(id, request),
      subscribe: (id, request) => this.subscribe(id, request),
      unsubscribe: (id, request) => this.unsubscribe(id, request),
      refresh: (id, request) => this.refresh(id, request),
      sub_refresh: (id, request) => this.refreshSubscription(id, request),
      // Clients only listen: they may not publish, and presence and history are not offered.
      publish: (id) => this.error(id, ClientErrors.permissionDenied),
      presence: (id) => this.error(id, ClientErrors.notAvailable),
      presence_stats: (id) => this.error(id, ClientErrors.notAvailable),
      history: (id) => this.error(id, ClientErrors.notAvailable),
      rpc: (id) => this.error(id, ClientErrors.methodNotFound),
    };
    const handler = Object.hasOwn(handlers, method as string) ? handlers[method as string] : undefined;
    if (!handler) return this.disconnect(Disconnects.badRequest);
    handler(id as number, request);
  }

  private connect(id: number, request: Request): void {
    const token = textOf(request.token);
    // Every connection belongs to a user: no token, no connection.
    if (token === '') return this.disconnect(Disconnects.badRequest);
    const grant = this.host.tokens.verifyConnection(token);
    if (grant === 'expired') return this.error(id, ClientErrors.tokenExpired);
    if (grant === 'invalid') return this.disconnect(Disconnects.invalidToken);
    if (this.host.refuses(grant.userId)) return this.error(id, ClientErrors.internal);
    clearTimeout(this.staleTimer);
    this.state = 'connected';
    this.userId = grant.userId;
    this.connectedAt = this.host.clock.now();
    this.expiresAt = grant.expiresAt;
    const positions = isRequest(request.subs) ? request.subs : {};
    const subs: Record<string, SubscribeResult> = {};
    for (const channel of grant.serverSideChannels) {
      this.subscriptions.set(channel, { serverSide: true });
      const position = positions[channel];
      subs[channel] = this.position(channel, isRequest(position) ? position : {});
    }
    this.reply(id, 'connect', {
      client: this.client,
      version: SERVER_VERSION,
      subs,
      ping: this.host.pingIntervalSeconds,
      pong: true,
      expires: true,
      ttl: ttlSeconds(this.expiresAt, this.connectedAt),
    });
    this.host.connected(this);
    this.pingTimer = setInterval(() => this.ping(), this.host.pingIntervalSeconds * 1000);
    this.watchExpiry();
  }

  private subscribe(id: number, request: Request): void {
    const channel = textOf(request.channel);
    if (!parseChannel(channel)) return this.error(id, ClientErrors.unknownChannel);
    if (this.subscriptions.has(channel)) return this.error(id, ClientErrors.alreadySubscribed);
    const token = textOf(request.token);
    // Every channel is private: a subscription needs a token for it.
    if (token === '') return this.error(id, ClientErrors.permissionDenied);
    const grant = this.host.tokens.verifySubscription(token);
    if (grant === 'expired') return this.error(id, ClientErrors.tokenExpired);
    if (grant === 'invalid') return this.error(id, ClientErrors.permissionDenied);
    if (grant.channel !== channel || grant.userId !== this.userId) return this.disconnect(Disconnects.invalidToken);
    this.subscriptions.set(channel, { serverSide: false, expiresAt: grant.expiresAt });
    this.reply(id, 'subscribe', {
      expires: true,
      ttl: ttlSeconds(grant.expiresAt, this.host.clock.now()),
      // Recovery is the client's choice: it asks for positions, or to recover from one it holds.
      ...((request.recoverable === true || request.recover === true) && this.position(channel, request)),
    });
    this.watchExpiry();
  }

  private unsubscribe(id: number, request: Request): void {
    const channel = textOf(request.channel);
    if (this.subscriptions.get(channel)?.serverSide === false) this.subscriptions.delete(channel);
    this.reply(id, 'unsubscribe', {});
  }

  private refresh(id: number, request: Request): void {
    const grant = this.host.tokens.verifyConnection(textOf(request.token));
    if (grant === 'expired') return this.disconnect(Disconnects.expired);
    if (grant === 'invalid' || grant.userId !== this.userId) return this.disconnect(Disconnects.invalidToken);
    this.expiresAt = grant.expiresAt;
    this.reply(id, 'refresh', { client: this.client, version: SERVER_VERSION, expires: true, ttl: ttlSeconds(this.expiresAt, this.host.clock.now()) });
    this.watchExpiry();
  }

  private refreshSubscription(id: number, request: Request): void {
    const channel = textOf(request.channel);
    const subscription = this.subscriptions.get(channel);
    if (!subscription || subscription.serverSide) return this.error(id, ClientErrors.permissionDenied);
    const grant = this.host.tokens.verifySubscription(textOf(request.token));
    if (grant === 'expired') return this.disconnect(Disconnects.subscriptionExpired);
    if (grant === 'invalid' || grant.channel !== channel || grant.userId !== this.userId) return this.disconnect(Disconnects.invalidToken);
    subscription.expiresAt = grant.expiresAt;
    this.reply(id, 'sub_refresh', { expires: true, ttl: ttlSeconds(grant.expiresAt, this.host.clock.now()) });
    this.watchExpiry();
  }

  /** The channel's position, and what the client missed when it asks to recover from its own. */
  private position(channel: string, request: Request): SubscribeResult {
    const stream = this.host.streams.get(channel);
    if (request.recover !== true) return { recoverable: true, epoch: stream.epoch, offset: stream.offset };
    const since = offsetOf(request.offset);
    const recovery = this.host.streams.recover(channel, since, textOf(request.epoch));
    return {
      recoverable: true,
      epoch: stream.epoch,
      was_recovering: true,
      // Recovered: the client moves from its own offset through the publications it missed.
      ...(recovery.recovered ? { recovered: true, offset: since, publications: recovery.publications } : { offset: stream.offset }),
    };
  }

  private ping(): void {
    this.write({});
    this.pongTimer ??= setTimeout(() => this.disconnect(Disconnects.noPong), PONG_TIMEOUT_MS);
  }

  /** Checks, once the earliest expiry has passed with its grace, that everything was refreshed. */
  private watchExpiry(): void {
    clearTimeout(this.expiryTimer);
    const expiries = [this.expiresAt, ...[...this.subscriptions.values()].flatMap((sub) => (sub.expiresAt === undefined ? [] : [sub.expiresAt]))];
    const due = Math.min(...expiries) - this.host.clock.now() + EXPIRED_CLOSE_DELAY_MS;
    this.expiryTimer = setTimeout(() => {
      const now = this.host.clock.now();
      if (this.expiresAt <= now) return this.disconnect(Disconnects.expired);
      if ([...this.subscriptions.values()].some((sub) => sub.expiresAt !== undefined && sub.expiresAt <= now)) {
        return this.disconnect(Disconnects.subscriptionExpired);
      }
      this.watchExpiry();
    }, Math.min(Math.max(0, due), LONGEST_TIMER_MS));
  }

  private reply(id: number, method: string, result: Record<string, unknown>): void {
    this.write({ id, [method]: result });
  }

  private error(id: number, error: ClientError): void {
    this.write({ id, error });
  }

  private write(frame: object): void {
    const text = JSON.stringify(frame);
    if (this.outbox) this.outbox.push(text);
    else if (this.socket.readyState === WebSocket.OPEN) this.socket.send(text);
  }

  private flush(): void {
    const pending = this.outbox;
    this.outbox = null;
    if (pending?.length && this.socket.readyState === WebSocket.OPEN) this.socket.send(pending.join('\n'));
  }

  private closed(): void {
    if (this.state === 'closed') return;
    const wasConnected = this.isConnected;
    this.state = 'closed';
    clearTimeout(this.staleTimer);
    clearInterval(this.pingTimer);
    clearTimeout(this.pongTimer);
    clearTimeout(this.expiryTimer);
    if (wasConnected) this.host.closed(this);
  }
}
