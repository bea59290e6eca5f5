import { describe, expect, test } from 'vitest';
import { completeAnswer, takeableOffer } from '../../src/media/offerSections';

const TRANSPORT = ['a=ice-ufrag:abcd', 'a=ice-pwd:0123456789abcdef012345', 'a=fingerprint:sha-256 AA:BB', 'a=setup:actpass'];
const section = (head: string, mid: string, ...lines: string[]) => [head, 'c=IN IP4 0.0.0.0', `a=mid:${mid}`, ...TRANSPORT, ...lines];
const OPUS = ['a=rtpmap:111 opus/48000/2', 'a=fmtp:111 minptime=10;useinbandfec=1'];
const sdp = (bundle: string, ...sections: string[][]) => ['v=0', 'o=- 1 2 IN IP4 127.0.0.1', 's=-', 't=0 0', `a=group:BUNDLE ${bundle}`, ...sections.flat()].join('\r\n') + '\r\n';

const OFFER = sdp(
  'v a0 a1 p d',
  section('m=video 9 UDP/TLS/RTP/SAVPF 96 97', 'v', 'a=recvonly', 'a=rtpmap:96 VP8/90000', 'a=rtpmap:97 rtx/90000'),
  section('m=audio 9 UDP/TLS/RTP/SAVPF 111 0', 'a0', 'a=recvonly', ...OPUS, 'a=rtpmap:0 PCMU/8000'),
  section('m=audio 9 UDP/TLS/RTP/SAVPF 111', 'a1', 'a=sendonly', 'a=msid:- track-1', ...OPUS),
  section('m=audio 9 UDP/TLS/RTP/SAVPF 0', 'p', 'a=sendonly', 'a=rtpmap:0 PCMU/8000'),
  section('m=application 9 UDP/DTLS/SCTP webrtc-datachannel', 'd', 'a=sctp-port:5000'),
);

const lines = (text: string, mid: string) => {
  const parts = text.split(/\r\n(?=m=)/);
  return parts.find((part) => part.includes(`a=mid:${mid}\r\n`))?.split('\r\n') ?? [];
};

describe('offer sections the server does not take', () => {
  test('werift sees them as inactive Opus under their own mid and transport, in place; the rest as offered', () => {
    const { sdp: seen, refused } = takeableOffer(OFFER);
    expect([...refused]).toEqual([0, 3]);
    expect(seen.match(/^m=.*$/gm)).toEqual(['m=audio 9 UDP/TLS/RTP/SAVPF 111', 'm=audio 9 UDP/TLS/RTP/SAVPF 111 0', 'm=audio 9 UDP/TLS/RTP/SAVPF 111', 'm=audio 9 UDP/TLS/RTP/SAVPF 111', 'm=application 9 UDP/DTLS/SCTP webrtc-datachannel']);
    expect(lines(seen, 'v')).toEqual(expect.arrayContaining(['a=inactive', 'a=rtpmap:111 opus/48000/2', ...TRANSPORT]));
    expect(lines(seen, 'v').some((line) => line.includes('VP8'))).toBe(false);
    expect(lines(seen, 'a1')).toEqual(lines(OFFER, 'a1'));
  });

  test('the answer gives them back inactive in their own kind and format, still in the bundle, and keeps inactive audio open', () => {
    const { refused } = takeableOffer(OFFER);
    // What werift answers to what it saw: inactive sections with port 0.
    const werift = sdp(
      'v a0 a1 p d',
      section('m=audio 0 UDP/TLS/RTP/SAVPF 111', 'v', 'a=inactive', ...OPUS),
      section('m=audio 0 UDP/TLS/RTP/SAVPF 111', 'a0', 'a=inactive', ...OPUS),
      section('m=audio 9 UDP/TLS/RTP/SAVPF 111', 'a1', 'a=recvonly', ...OPUS),
      section('m=audio 0 UDP/TLS/RTP/SAVPF 111', 'p', 'a=inactive', ...OPUS),
      section('m=application 9 UDP/DTLS/SCTP webrtc-datachannel', 'd', 'a=sctp-port:5000'),
    );
    const answer = completeAnswer(OFFER, werift, refused);
    expect(answer).toMatch(/^a=group:BUNDLE v a0 a1 p d$/m);
    expect(lines(answer, 'v')).toEqual(expect.arrayContaining(['m=video 9 UDP/TLS/RTP/SAVPF 96', 'a=rtpmap:96 VP8/90000', 'a=inactive', 'a=ice-ufrag:abcd']));
    expect(lines(answer, 'v').some((line) => line.includes('opus') || line.includes('rtx'))).toBe(false);
    expect(lines(answer, 'p')[0]).toBe('m=audio 9 UDP/TLS/RTP/SAVPF 0');
    expect(lines(answer, 'a0')[0]).toBe('m=audio 9 UDP/TLS/RTP/SAVPF 111');
    expect(lines(answer, 'a1')).toEqual(lines(werift, 'a1'));
    expect(answer.match(/^m=/gm)).toHaveLength(5);
  });

  test('a section the client stopped (port 0) is refused even where werift knew it, and rejected out of the bundle', () => {
    const stopped = OFFER.replace('m=audio 9 UDP/TLS/RTP/SAVPF 111\r\nc=IN IP4 0.0.0.0\r\na=mid:a1', 'm=audio 0 UDP/TLS/RTP/SAVPF 111\r\nc=IN IP4 0.0.0.0\r\na=mid:a1');
    const { sdp: seen, refused } = takeableOffer(stopped);
    expect([...refused]).toEqual([0, 2, 3]);
    const answer = completeAnswer(stopped, seen, refused);
    expect(lines(answer, 'a1')[0]).toBe('m=audio 0 UDP/TLS/RTP/SAVPF 111');
    expect(answer).toMatch(/^a=group:BUNDLE v a0 p d$/m);
  });
});
