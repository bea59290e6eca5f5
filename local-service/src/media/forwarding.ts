import { RtpPacket, type RTCRtpTransceiver } from 'werift';
import type { PublishedTrack } from './participant';

/** The sending side of one forwarded packet: a copy without the publisher's header extensions. */
function copyForSubscriber(packet: RtpPacket): RtpPacket {
  const copy = RtpPacket.deSerialize(packet.serialize());
  copy.header.extensions = [];
  copy.header.extension = false;
  return copy;
}

/** Sends the track's packets on the transceiver until the answered stop is called. */
export function forwardTrack(track: PublishedTrack, transceiver: RTCRtpTransceiver): () => void {
  let sourceSsrc: number | undefined;
  return track.feed.subscribe((packet) => {
    // A new source (the publisher republished, a relay changed hands, the section carried another
    // track before): continue this section's sequence numbers and timestamps rather than jump.
    if (packet.header.ssrc !== sourceSsrc) transceiver.sender.replaceRTP(packet.header, true);
    sourceSsrc = packet.header.ssrc;
    void transceiver.sender.sendRtp(copyForSubscriber(packet)).catch(() => undefined);
  });
}

/** Packets a transceiver has sent so far. */
export const packetsSentBy = (transceiver: RTCRtpTransceiver): number => (transceiver.sender as unknown as { packetCount: number }).packetCount;
