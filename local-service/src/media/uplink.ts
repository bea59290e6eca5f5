import { SessionDescription } from '@livekit/protocol';
import { RTP_EXTENSION_URI, type RtpPacket } from 'werift';
import type { SignalMessage } from './participant';
import { createServerPeer, gathered } from './peerConfig';
import { midsByTrackId } from './sdpTracks';

/** A track the client asked to publish, before and after its media section is known. */
export interface PendingTrack {
  cid: string;
  mid?: string;
  onPacket(packet: RtpPacket, dbov: number | undefined): void;
}

/**
 * The publisher connection of one participant: the client offers, the server answers (accepting
 * its data channels too), and each received track is tied to the publish request whose track id
 * its section's `a=msid` names — never by the order tracks arrive in.
 */
export class Uplink {
  readonly pc = createServerPeer();
  private readonly pending = new Map<string, PendingTrack>();
  /** The request each media section carries now, by its mid. */
  private readonly placed = new Map<string, PendingTrack>();
  private closed = false;

  constructor(private readonly send: (message: SignalMessage) => void) {
    // Packets go to the request placed in their section (by mid), looked up per packet. A browser
    // that republishes gives the new track a new mid, even where it recycles a stopped m-line.
    this.pc.ontrack = ({ track, transceiver }) => {
      track.onReceiveRtp.subscribe((packet, extensions) => {
        const wanted = this.placed.get(transceiver.mid ?? '');
        const level = extensions?.[RTP_EXTENSION_URI.audioLevelIndication] as { level: number } | undefined;
        wanted?.onPacket(packet, level?.level);
      });
    };
  }

  expect(track: PendingTrack): void {
    this.pending.set(track.cid, track);
  }

  forget(cid: string): void {
    this.pending.delete(cid);
  }

  /** Answers the client's offer; answers the requests whose sections it now carries. */
  async offer(description: SessionDescription): Promise<PendingTrack[]> {
    const mids = midsByTrackId(description.sdp);
    const placed: PendingTrack[] = [];
    for (const track of this.pending.values()) {
      const mid = mids.get(track.cid);
      if (mid !== undefined && track.mid === undefined) {
        track.mid = mid;
        this.placed.set(mid, track);
        placed.push(track);
      }
    }
    await this.pc.setRemoteDescription({ type: 'offer', sdp: description.sdp });
    const answer = await this.pc.createAnswer();
    await this.pc.setLocalDescription(answer);
    await gathered(this.pc);
    if (!this.closed) {
      this.send({ case: 'answer', value: new SessionDescription({ type: 'answer', sdp: this.pc.localDescription?.sdp ?? answer.sdp, id: description.id }) });
    }
    return placed;
  }

  close(): void {
    this.closed = true;
    void this.pc.close();
  }
}
