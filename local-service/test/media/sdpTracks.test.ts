import { describe, expect, test } from 'vitest';
import { sendingMids } from '../../src/media/sdpTracks';

const section = (mid: string, direction: string, msid = true) =>
  [`m=audio 9 UDP/TLS/RTP/SAVPF 111`, `a=mid:${mid}`, `a=${direction}`, ...(msid ? [`a=msid:stream track-${mid}`] : [])].join('\r\n');
const offer = (...sections: string[]) => ['v=0', 'o=- 1 2 IN IP4 127.0.0.1', 's=-', ...sections].join('\r\n');

describe('the sections of an offer that still send', () => {
  test.each([
    ['a sending track', offer(section('0', 'sendonly')), ['0']],
    ['a track removed by the client goes recvonly', offer(section('0', 'recvonly', false), section('1', 'sendonly')), ['1']],
    ['an inactive section', offer(section('0', 'inactive', false)), []],
    ['data channels count as sending', offer('m=application 9 UDP/DTLS/SCTP webrtc-datachannel\r\na=mid:2'), ['2']],
  ])('%s', (_name, sdp, mids) => {
    expect([...sendingMids(sdp)]).toEqual(mids);
  });
});
