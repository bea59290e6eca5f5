import { TrackPublishedResponse } from '@livekit/protocol';
import { RTCPeerConnection } from 'werift';
import { afterEach, describe, expect, test } from 'vitest';
import { PacketFeed } from '../../src/media/packetFeed';
import type { PublishedTrack, SignalMessage } from '../../src/media/participant';
import { SectionDownlink } from '../../src/media/sectionDownlink';

const track = (sid: string): PublishedTrack => ({ sid, name: 'microphone', source: 0, muted: false, mid: '0', ownerSid: 'PA_alice', feed: new PacketFeed() });
const published = (cid: string): SignalMessage => ({ case: 'trackPublished', value: new TrackPublishedResponse({ cid }) });
// Tracks added together are asked for on the next turn of the event loop.
const nextTurn = () => new Promise((resolve) => setImmediate(resolve));

function describeMessage(message: SignalMessage): string {
  if (message.case === 'trackPublished') return `published ${message.value.cid}`;
  if (message.case === 'mediaSectionsRequirement') return `asked for ${message.value.numAudios}`;
  return message.case ?? '';
}

const open: SectionDownlink[] = [];
afterEach(() => open.splice(0).forEach((sections) => sections.close()));

function sectionsSending() {
  const sent: string[] = [];
  const sections = new SectionDownlink(new RTCPeerConnection({}), (message) => sent.push(describeMessage(message)));
  open.push(sections);
  return { sections, sent };
}

describe('what makes the client offer on its one connection', () => {
  test('goes out only when none of its offers is awaited; what waited goes out together after the answer', async () => {
    const { sections, sent } = sectionsSending();
    // Before its first offer: a published track is confirmed at once (that offer carries it), a track to hear waits.
    sections.prompt(published('c1'));
    sections.add(track('TR_a'));
    await nextTurn();
    expect(sent).toEqual(['published c1']);

    sections.afterAnswer();
    expect(sent).toEqual(['published c1', 'asked for 1']);

    // The offer with those sections is awaited: a new track to hear and a confirmation wait for its answer.
    sections.add(track('TR_b'));
    sections.prompt(published('c2'));
    await nextTurn();
    expect(sent).toHaveLength(2);
    sections.afterAnswer();
    expect(sent.slice(2)).toEqual(['published c2', 'asked for 2']);
  });

  test('an answer with nothing waiting prompts nothing, and the next track is asked for at once', async () => {
    const { sections, sent } = sectionsSending();
    sections.afterAnswer();
    expect(sent).toEqual([]);
    sections.add(track('TR_a'));
    await nextTurn();
    expect(sent).toEqual(['asked for 1']);
  });
});
