import { RtpHeader, RtpPacket, type RTCRtpTransceiver } from 'werift';
import type { PublishedTrack } from './participant';

/**
 * The sending side of one forwarded packet: a header of its own (the sender rewrites it) without
 * the publisher's header extensions; the payload is shared, nothing writes to it.
 */
function copyForSubscriber({ header, payload }: RtpPacket): RtpPacket {
  const { payloadType, sequenceNumber, timestamp, ssrc, marker } = header;
  return new RtpPacket(new RtpHeader({ payloadType, sequenceNumber, timestamp, ssrc, marker }), payload);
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
