import type { WebSocket } from 'ws';
import type { Clock } from '../clock';
import { ChannelStreams } from './channelStreams';
import { GatewayConnection, type ConnectionHost } from './connection';
import { DispatchVersions, type DispatchEnvelope, type DispatchPayload, type DispatchStreamType } from './dispatch';
import { Disconnects, type Disconnect } from './protocol';
import { PublicationHolds } from './publicationHolds';
import type { RealtimeSettings } from './settings';
import { RealtimeTokens } from './tokens';

/**
 * The realtime gateway's state: live connections, each channel's publication stream, the
 * dispatch streams' versions, and the publish API the rest of the service calls.
 */
export class RealtimeHub implements ConnectionHost {
  readonly tokens: RealtimeTokens;
  readonly streams: ChannelStreams;
  readonly pingIntervalSeconds: number;
  private readonly versions = new DispatchVersions();
  private readonly holds = new PublicationHolds((channel, data) => this.deliver(channel, data));
  private readonly connections = new Map<string, GatewayConnection>();
  private readonly refused = new Set<string>();

  constructor(
    readonly clock: Clock,
    settings: RealtimeSettings,
    tokenLifespanMs: number,
  ) {
    this.tokens = new RealtimeTokens(settings.tokenSecret, clock, tokenLifespanMs);
    this.pingIntervalSeconds = settings.pingIntervalSeconds;
    this.streams = new ChannelStreams(clock, { size: settings.historySize, ttlMs: settings.historyTtlSeconds * 1000 });
  }

  /** Publishes JSON data on a channel to every connection subscribed to it. */
  publish(channel: string, data: unknown): void {
    this.holds.publish(channel, data);
  }

  /** Publishes the next event of a dispatch stream on a channel; answers the envelope sent. */
  publishDispatch(streamType: DispatchStreamType, streamId: string, channel: string, payload: DispatchPayload): DispatchEnvelope {
    const envelope = this.versions.envelope(streamType, streamId, payload, this.clock.now());
    this.publish(channel, envelope);
    return envelope;
  }

  /** A WebSocket upgraded on the gateway's path. */
  accept(socket: WebSocket): void {
    new GatewayConnection(socket, this);
  }

  connected(connection: GatewayConnection): void {
    this.connections.set(connection.client, connection);
  }

  closed(connection: GatewayConnection): void {
    this.connections.delete(connection.client);
  }

  /** Authenticated connections, oldest first. */
  list(): GatewayConnection[] {
    return [...this.connections.values()];
  }

  /** Ends the user's connections with a close code, or abruptly; answers how many. */
  drop(userId: string, how: Disconnect | 'abort'): number {
    const dropped = this.list().filter((connection) => connection.userId === userId);
    for (const connection of dropped) {
      if (how === 'abort') connection.abort();
      else connection.disconnect(how);
    }
    return dropped.length;
  }

  /** While set, the user's connections are refused with a temporary error, as by a gateway in trouble. */
  setRefused(userId: string, refused: boolean): void {
    if (refused) this.refused.add(userId);
    else this.refused.delete(userId);
  }

  refuses(userId: string): boolean {
    return this.refused.has(userId);
  }

  skipNextVersion(streamType: DispatchStreamType, streamId: string): void {
    this.versions.skipNext(streamType, streamId);
  }

  setDelay(channel: string, delayMs: number): void {
    this.holds.setDelay(channel, delayMs);
  }

  /** Back to no publications: new epochs, versions from 1, no holds. Connections stay. */
  reset(): void {
    this.holds.clear();
    this.refused.clear();
    this.streams.clear();
    this.versions.clear();
  }

  /** The service stops: clients are told to come back later. */
  shutdown(): void {
    this.holds.clear();
    for (const connection of this.list()) connection.disconnect(Disconnects.shutdown);
  }

  private deliver(channel: string, data: unknown): void {
    const publication = this.streams.append(channel, data);
    for (const connection of this.connections.values()) {
      if (connection.subscriptions.has(channel)) connection.push(channel, publication);
    }
  }
}
