import type { RtpPacket } from 'werift';

/** The RTP packets of one published track, handed to whoever forwards them. */
export class PacketFeed {
  private readonly listeners = new Set<(packet: RtpPacket) => void>();

  subscribe(listener: (packet: RtpPacket) => void): () => void {
    this.listeners.add(listener);
    return () => this.listeners.delete(listener);
  }

  push(packet: RtpPacket): void {
    for (const listener of this.listeners) listener(packet);
  }

  get size(): number {
    return this.listeners.size;
  }
}
