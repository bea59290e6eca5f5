import { randomBytes } from 'node:crypto';
import type { Clock } from '../clock';
import type { Publication } from './protocol';

/** How much of each channel's stream is kept for clients that come back after a loss. */
export interface HistoryLimits {
  /** Publications kept per channel, the newest. */
  size: number;
  /** How long a publication stays in the history, in ms. */
  ttlMs: number;
}

interface Kept {
  publication: Publication;
  /** Service time after which it leaves the history. */
  expiresAt: number;
}

/** One channel's publications: offsets from 1, an epoch naming this run of offsets, recent history. */
export interface ChannelStream {
  epoch: string;
  /** The offset of the latest publication; 0 before the first. */
  offset: number;
  history: Kept[];
}

export interface Recovery {
  recovered: boolean;
  /** What the client missed, oldest first; empty when it cannot be recovered whole. */
  publications: Publication[];
}

/**
 * Every channel's stream, with a history bounded in size and age; a reset starts new epochs, so
 * no client recovers across it.
 */
export class ChannelStreams {
  private streams = new Map<string, ChannelStream>();

  constructor(
    private readonly clock: Clock,
    private readonly limits: HistoryLimits,
  ) {}

  /** The stream's position and its history, without what has expired. */
  get(channel: string): ChannelStream {
    let stream = this.streams.get(channel);
    if (!stream) {
      stream = { epoch: randomBytes(4).toString('hex'), offset: 0, history: [] };
      this.streams.set(channel, stream);
    }
    const now = this.clock.now();
    const expired = stream.history.findIndex((kept) => kept.expiresAt > now);
    stream.history.splice(0, expired < 0 ? stream.history.length : expired);
    return stream;
  }

  append(channel: string, data: unknown): Publication {
    const stream = this.get(channel);
    const publication = { offset: ++stream.offset, data };
    stream.history.push({ publication, expiresAt: this.clock.now() + this.limits.ttlMs });
    if (stream.history.length > this.limits.size) stream.history.shift();
    return publication;
  }

  /**
   * The publications after `offset` of the client's epoch. An empty epoch stands for any;
   * another epoch, or an offset whose successors have left the history, is not recoverable.
   */
  recover(channel: string, offset: number, epoch: string): Recovery {
    const stream = this.get(channel);
    const oldest = stream.history[0]?.publication.offset ?? stream.offset + 1;
    if ((epoch !== '' && epoch !== stream.epoch) || offset > stream.offset || offset + 1 < oldest) return { recovered: false, publications: [] };
    return { recovered: true, publications: stream.history.filter((kept) => kept.publication.offset > offset).map((kept) => kept.publication) };
  }

  clear(): void {
    this.streams.clear();
  }
}
