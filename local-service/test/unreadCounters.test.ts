import { describe, expect, it } from 'vitest';
import { Community, compareIds, type MessageRecord } from '../src/community/community';
import { ReadMarkers } from '../src/messaging/readMarkers';
import { UnreadCounters } from '../src/messaging/unreadCounters';

const ME = '7';
const OTHER = '8';
const CHANNEL = '31';

/** What the counters must equal: a scan of the whole channel. */
function scanned(community: Community, markers: ReadMarkers) {
  const lastRead = markers.lastRead(ME, CHANNEL);
  const unread = community.messagesOf(CHANNEL).filter((message) => message.authorId !== ME && compareIds(message.id, lastRead) > 0);
  return { count: unread.length, mentions: unread.filter((message) => message.mentionEveryone || message.mentionIds.includes(ME)).length };
}

type Step = [what: string, change: (world: { community: Community; markers: ReadMarkers; add: (id: number, from?: string, mention?: boolean) => void }) => void];

describe('unread counters', () => {
  const steps: Step[] = [
    ['messages of others, one mentioning me', ({ add }) => [1, 2, 3].forEach((id) => add(id, OTHER, id === 2))],
    ['my own message', ({ add }) => add(4, ME)],
    ['more after counting', ({ add }) => [5, 6].forEach((id) => add(id, OTHER, id === 6))],
    ['the marker into the middle', ({ markers }) => markers.advance(ME, CHANNEL, '103')],
    ['a message put before the counted ones', ({ add }) => add(0, OTHER, true)],
    ['a removal', ({ community }) => community.removeMessage(community.findMessage(CHANNEL, '106')!)],
    ['a message, then the marker on the newest', ({ add, markers }) => (add(7, OTHER), markers.advance(ME, CHANNEL, '107'))],
    ['a new message after everything was read', ({ add }) => add(8, OTHER, true)],
  ];

  it('follow every change the way a scan of the channel counts it', () => {
    const community = new Community();
    const markers = new ReadMarkers();
    const counters = new UnreadCounters(community, markers);
    const add = (id: number, from = OTHER, mention = false) =>
      community.addMessage({
        id: String(100 + id),
        channelId: CHANNEL,
        serverId: '0',
        authorId: from,
        content: '',
        createdAt: id,
        mentionIds: mention ? [ME] : [],
        mentionEveryone: false,
      } satisfies MessageRecord);
    const seen: Array<[string, object, object]> = [];
    for (const [what, change] of steps) {
      change({ community, markers, add: (id, from, mention) => add(id, from, mention) });
      seen.push([what, counters.of(ME, CHANNEL), scanned(community, markers)]);
    }
    for (const [what, counted, expected] of seen) expect([what, counted]).toEqual([what, expected]);
    expect(seen.at(-1)![1]).toEqual({ count: 1, mentions: 1 });
  });
});
