import { attachmentObjectKey } from '../attachments/attachmentStore';
import { solidPng } from '../attachments/solidPng';
import { DEMO_ACCOUNTS } from '../seed';
import type { ReadMarkers } from '../messaging/readMarkers';
import type { Community, MessageRecord } from '../community/community';

const [ALICE, BOB] = DEMO_ACCOUNTS.map((account) => account.userId);

export const HISTORY_MESSAGE_COUNT = 320;
/** Below every other seeded message id, so new messages of any channel are numbered above it. */
const FIRST_HISTORY_MESSAGE = 900_000_000_000_000_001n;
const FIRST_HISTORY_PICTURE = 3_300_000_000_000_001_001n;
/** Bob has read this far in the history channel when the service starts. */
const FIRST_UNREAD_FOR_BOB = HISTORY_MESSAGE_COUNT - 44;
export const BOB_HISTORY_LAST_READ = String(FIRST_HISTORY_MESSAGE + BigInt(FIRST_UNREAD_FOR_BOB - 1));
const NEWEST_HISTORY_MESSAGE = String(FIRST_HISTORY_MESSAGE + BigInt(HISTORY_MESSAGE_COUNT - 1));

const MINUTE = 60_000;
const SPAN_DAYS = 6;

const COLOURS: ReadonlyArray<readonly [number, number, number]> = [
  [70, 130, 180],
  [205, 92, 92],
  [60, 179, 113],
  [218, 165, 32],
];

/**
 * The content of the i-th message: plain talk, links, mentions, emoji alone, or a picture with a caption.
 * `mentionedId` is who the mention names; without one the line is written without it.
 */
function historyContent(i: number, mentionedId: string | undefined): string {
  switch (i % 9) {
    case 0:
      return `Сообщение номер ${i + 1}: продолжаем разговор`;
    case 1:
      return 'Смотрите [заметки к выпуску](https://vorn.example/notes) и vorn.example/docs';
    case 2:
      return mentionedId ? `<@${mentionedId}>, ты с нами вечером?` : 'Кто с нами вечером?';
    case 3:
      return '👍';
    case 4:
      return 'Отлично 🎉 договорились';
    case 5:
      return 'Длинная мысль, которая занимает несколько строк.\nВторая строка.\nИ третья, чтобы пузырь был повыше.';
    case 6:
      return '😂🔥';
    case 7:
      return 'Скриншот матча';
    default:
      return 'Да';
  }
}

/**
 * A channel with a long, mixed history over several days: paging, grouping, date dividers, the
 * unread divider and every bubble kind have something to show.
 */
export function seedDemoHistory(community: Community, channelId: string, serverId: string, now: number): void {
  const start = now - SPAN_DAYS * 24 * 60 * MINUTE;
  const step = Math.floor((SPAN_DAYS * 24 * 60 * MINUTE) / HISTORY_MESSAGE_COUNT);
  let pictures = 0;
  for (let i = 0; i < HISTORY_MESSAGE_COUNT; i++) {
    // Runs of two to four messages by one author, so that grouping has work to do.
    const authorId = Math.floor(i / 3) % 2 === 0 ? ALICE : BOB;
    // Mentions only where both have read: the seed leaves nobody with an unread mention.
    const mentionedId = i % 9 === 2 && i < FIRST_UNREAD_FOR_BOB ? (authorId === ALICE ? BOB : ALICE) : undefined;
    const message: MessageRecord = {
      id: String(FIRST_HISTORY_MESSAGE + BigInt(i)),
      channelId,
      serverId,
      authorId,
      content: historyContent(i, mentionedId),
      createdAt: start + i * step + (i % 3) * MINUTE,
      mentionIds: mentionedId ? [mentionedId] : [],
      mentionEveryone: false,
    };
    if (i % 9 === 7 || i % 23 === 11) {
      const id = String(FIRST_HISTORY_PICTURE + BigInt(pictures));
      const [width, height] = pictures % 2 === 0 ? [320, 180] : [200, 240];
      const bytes = solidPng(width, height, COLOURS[pictures % COLOURS.length]);
      community.objects.set(attachmentObjectKey(id), { contentType: 'image/png', bytes });
      message.attachment = { id, contentType: 'image/png', sizeBytes: bytes.length, width, height, animated: false };
      if (i % 9 !== 7) message.content = '';
      pictures += 1;
    }
    community.addMessage(message);
  }
}

/** Alice has read the whole history channel; Bob stopped before its last pages. */
export function seedDemoReadMarkers(readMarkers: ReadMarkers, historyChannelId: string): void {
  readMarkers.advance(ALICE, historyChannelId, NEWEST_HISTORY_MESSAGE);
  readMarkers.advance(BOB, historyChannelId, BOB_HISTORY_LAST_READ);
}
