import { SessionDescription } from '@livekit/protocol';
import { RTCPeerConnection } from 'werift';
import { afterEach, describe, expect, test } from 'vitest';
import { Downlink } from '../../src/media/downlink';
import { PacketFeed } from '../../src/media/packetFeed';
import type { PublishedTrack, SignalMessage } from '../../src/media/participant';

// An answer offering no codec the server sends: setting it fails.
const NO_SHARED_CODEC = 'v=0\r\no=- 1 1 IN IP4 0.0.0.0\r\ns=-\r\nt=0 0\r\nm=audio 9 UDP/TLS/RTP/SAVPF 0\r\na=mid:0\r\n';

const track = (sid: string): PublishedTrack => ({ sid, name: 'microphone', source: 0, muted: false, mid: '0', ownerSid: 'PA_alice', feed: new PacketFeed() });

/** A downlink whose offers are collected, and a way to wait for the next one. */
function collectingDownlink() {
  const offers: SessionDescription[] = [];
  const waiting: (() => void)[] = [];
  const downlink = new Downlink(
    (message: SignalMessage) => {
      if (message.case !== 'offer') return;
      offers.push(message.value);
      waiting.splice(0).forEach((wake) => wake());
    },
    () => undefined,
  );
  const offerCount = async (count: number) => {
    while (offers.length < count) await new Promise<void>((resolve) => waiting.push(resolve));
    return offers[count - 1]!;
  };
  return { downlink, offers, offerCount };
}

/** What a subscribing client answers to an offer. */
async function clientAnswer(offer: SessionDescription): Promise<SessionDescription> {
  const client = new RTCPeerConnection({});
  clients.push(client);
  await client.setRemoteDescription({ type: 'offer', sdp: offer.sdp });
  const answer = await client.createAnswer();
  await client.setLocalDescription(answer);
  return new SessionDescription({ type: 'answer', sdp: answer.sdp, id: offer.id });
}

const clients: RTCPeerConnection[] = [];
const downlinks: Downlink[] = [];
afterEach(async () => {
  downlinks.splice(0).forEach((downlink) => downlink.close());
  await Promise.all(clients.splice(0).map((client) => client.close()));
});

describe('subscriber offers', { timeout: 30_000 }, () => {
  test.each([
    ['a good answer', clientAnswer],
    ['an answer the connection refuses', async (offer: SessionDescription) => new SessionDescription({ type: 'answer', sdp: NO_SHARED_CODEC, id: offer.id })],
  ])('after %s, changes made meanwhile and later are offered', async (_name, answerTo) => {
    const { downlink, offers, offerCount } = collectingDownlink();
    downlinks.push(downlink);
    downlink.add(track('TR_one'));
    const first = await offerCount(1);
    // Made while the first offer is out: held until it is answered.
    downlink.add(track('TR_two'));
    expect(offers).toHaveLength(1);

    await downlink.answer(await answerTo(first)).catch(() => undefined);
    const second = await offerCount(2);
    expect(second.id).toBe(first.id + 1);
    expect(second.sdp).toContain('TR_two');

    await downlink.answer(await answerTo(second)).catch(() => undefined);
    downlink.add(track('TR_three'));
    expect((await offerCount(3)).sdp).toContain('TR_three');
  });

  test('an answer to an older offer is ignored and leaves the current one out', async () => {
    const { downlink, offers, offerCount } = collectingDownlink();
    downlinks.push(downlink);
    downlink.add(track('TR_one'));
    const first = await offerCount(1);
    await downlink.answer(new SessionDescription({ type: 'answer', sdp: 'v=0\r\n', id: first.id - 1 }));
    downlink.add(track('TR_two'));
    await downlink.answer(await clientAnswer(first));
    expect((await offerCount(2)).sdp).toContain('TR_two');
    expect(offers).toHaveLength(2);
  });
});
