import { randomBytes } from 'node:crypto';
import type { Publication } from './protocol';

// Publications kept per channel for clients that come back after a short loss.
const HISTORY_SIZE = 300;

/** One channel's publications: offsets from 1, an epoch naming this run of offsets, recent history. */
export interface ChannelStream {
  epoch: string;
  /** The offset of the latest publication; 0 before the first. */
  offset: number;
  history: Publication[];
}

export interface Recovery {
  recovered: boolean;
  /** What the client missed, oldest first; empty when it cannot be recovered whole. */
  publications: Publication[];
}

/** Every channel's stream; a reset starts new epochs, so no client recovers across it. */
export class ChannelStreams {
  private streams = new Map<string, ChannelStream>();

  get(channel: string): ChannelStream {
    let stream = this.streams.get(channel);
    if (!stream) {
      stream = { epoch: randomBytes(4).toString('hex'), offset: 0, history: [] };
      this.streams.set(channel, stream);
    }
    return stream;
  }

  append(channel: string, data: unknown): Publication {
    const stream = this.get(channel);
    const publication = { offset: ++stream.offset, data };
    stream.history.push(publication);
    if (stream.history.length > HISTORY_SIZE) stream.history.shift();
    return publication;
  }

  /**
   * The publications after `offset` of the client's epoch. An empty epoch stands for any;
   * another epoch, or an offset whose successors have left the history, is not recoverable.
   */
  recover(channel: string, offset: number, epoch: string): Recovery {
    const stream = this.get(channel);
    const oldest = stream.history[0]?.offset ?? stream.offset + 1;
    if ((epoch !== '' && epoch !== stream.epoch) || offset > stream.offset || offset + 1 < oldest) return { recovered: false, publications: [] };
    return { recovered: true, publications: stream.history.filter((publication) => publication.offset > offset) };
  }

  clear(): void {
    this.streams.clear();
  }
}
