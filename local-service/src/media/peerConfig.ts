import { RTCPeerConnection, RTCRtpCodecParameters, useAudioLevelIndication, useSdesMid, type RTCPeerConnectionConfig } from 'werift';

/** Opus as browsers offer it; the only codec the server takes or sends. */
export const OPUS = (): RTCRtpCodecParameters =>
  new RTCRtpCodecParameters({ mimeType: 'audio/opus', clockRate: 48000, channels: 2, payloadType: 111, parameters: 'minptime=10;useinbandfec=1' });

/**
 * The server's side of every peer connection: ICE-lite (it only answers the client's checks, so
 * it never gathers through a STUN server), host candidates on loopback only, audio in Opus with
 * the RFC 6464 audio levels the active-speaker detection reads.
 */
export function serverPeerConfig(): RTCPeerConnectionConfig {
  return {
    iceLite: true,
    iceServers: [],
    // Every section on the one transport, from the first offer on: a section added while an offer
    // is unanswered would otherwise get a transport of its own that the client never connects.
    bundlePolicy: 'max-bundle',
    iceUseIpv4: false,
    iceUseIpv6: false,
    iceAdditionalHostAddresses: ['127.0.0.1'],
    // Bound to loopback, its answers always come from the address it offers: bound to every
    // address, a reply to a client socket on another local interface left from that interface's
    // address, which the client does not know, and it dropped the media.
    iceInterfaceAddresses: { udp4: '127.0.0.1' },
    codecs: { audio: [OPUS()], video: [] },
    headerExtensions: { audio: [useSdesMid(), useAudioLevelIndication()], video: [] },
  };
}

export const createServerPeer = (): RTCPeerConnection => new RTCPeerConnection(serverPeerConfig());

/** Resolves once the connection has gathered its candidates, so its description carries them. */
export async function gathered(pc: RTCPeerConnection): Promise<void> {
  if (pc.iceGatheringState === 'complete') return;
  await new Promise<void>((resolve) => {
    const { unSubscribe } = pc.iceGatheringStateChange.subscribe((state) => {
      if (state === 'complete') {
        unSubscribe();
        resolve();
      }
    });
  });
}
