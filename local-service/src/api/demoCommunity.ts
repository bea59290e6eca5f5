import { DEMO_ACCOUNTS } from '../seed';
import { attachmentObjectKey } from '../attachments/attachmentStore';
import { solidPng } from '../attachments/solidPng';
import type { Community, MessageRecord } from './community';
import { seedDemoHistory } from './demoHistory';

const [ALICE, BOB, CAROL] = DEMO_ACCOUNTS.map((account) => account.userId);

export const DEMO_SERVER_ID = '3000000000000000001';
export const DEMO_CHANNELS = {
  general: '3100000000000000001',
  announcements: '3100000000000000002',
  /** A room under "general". */
  lounge: '3100000000000000003',
  /** Alice and Bob's direct conversation. */
  aliceAndBob: '3200000000000000001',
  /** A long, mixed history to page through. */
  history: '3100000000000000004',
} as const;

// The general channel's message ids cross from 18 to 19 digits, where text order and
// number order part ways.
const FIRST_GENERAL_MESSAGE = 999_999_999_999_999_990n;
export const GENERAL_MESSAGE_COUNT = 40;

const MINUTE = 60_000;
const HOUR = 60 * MINUTE;
const DAY = 24 * HOUR;

const TALK = ['Привет всем!', 'Кто сегодня играет?', 'Я в деле', 'Через час?', 'Отлично, договорились'];

/** A server with channels, a room and a conversation, messages, an event and a block, dated from now. */
export function seedDemoCommunity(community: Community, now: number): void {
  const created = now - 30 * DAY;
  community.servers.set(DEMO_SERVER_ID, {
    id: DEMO_SERVER_ID,
    name: 'Vorn',
    ownerId: ALICE,
    timezone: 'Europe/Moscow',
    createdAt: created,
    members: new Map([
      [ALICE, { role: 'SERVER_ROLE_OWNER', joinedAt: created }],
      [BOB, { role: 'SERVER_ROLE_USER', joinedAt: created + DAY }],
    ]),
  });
  const channel = (id: string, name: string, type: 'CHANNEL' | 'ROOM' | 'ANNOUNCEMENT', parentId = '0') =>
    community.channels.set(id, { id, serverId: DEMO_SERVER_ID, parentId, name, type, recipientIds: [], createdAt: created, updatedAt: created });
  channel(DEMO_CHANNELS.general, 'general', 'CHANNEL');
  channel(DEMO_CHANNELS.announcements, 'announcements', 'ANNOUNCEMENT');
  channel(DEMO_CHANNELS.lounge, 'lounge', 'ROOM', DEMO_CHANNELS.general);
  channel(DEMO_CHANNELS.history, 'history', 'CHANNEL');
  community.channels.set(DEMO_CHANNELS.aliceAndBob, {
    id: DEMO_CHANNELS.aliceAndBob,
    serverId: '0',
    parentId: '0',
    name: '',
    type: 'DM',
    recipientIds: [ALICE, BOB],
    createdAt: created,
    updatedAt: created,
  });

  for (let i = 0; i < GENERAL_MESSAGE_COUNT; i++) {
    const message: MessageRecord = {
      id: String(FIRST_GENERAL_MESSAGE + BigInt(i)),
      channelId: DEMO_CHANNELS.general,
      serverId: DEMO_SERVER_ID,
      authorId: i % 2 === 0 ? ALICE : BOB,
      content: TALK[i % TALK.length],
      createdAt: now - (GENERAL_MESSAGE_COUNT - i) * MINUTE,
      mentionIds: [],
      mentionEveryone: false,
    };
    if (i === 25) {
      message.attachment = { id: '3300000000000000001', contentType: 'image/png', sizeBytes: 48_213, width: 640, height: 360, animated: false };
      community.objects.set(attachmentObjectKey(message.attachment.id), { contentType: 'image/png', bytes: solidPng(640, 360, [88, 101, 242]) });
    }
    if (i === 30) message.mentionIds = [BOB];
    if (i === 35) message.mentionEveryone = true;
    community.addMessage(message);
  }
  seedDemoHistory(community, DEMO_CHANNELS.history, DEMO_SERVER_ID, now);
  ['Привет, Боб!', 'Привет! Вечером в силе?', 'Да, в восемь'].forEach((content, i) =>
    community.addMessage({
      id: `340000000000000000${i + 1}`,
      channelId: DEMO_CHANNELS.aliceAndBob,
      serverId: '0',
      authorId: i % 2 === 0 ? ALICE : BOB,
      content,
      createdAt: now - (3 - i) * HOUR,
      mentionIds: [],
      mentionEveryone: false,
    }),
  );

  const eventStart = Math.ceil((now + 2 * DAY) / HOUR) * HOUR;
  community.events.set('3500000000000000001', {
    id: '3500000000000000001',
    serverId: DEMO_SERVER_ID,
    name: 'Вечер игр',
    description: 'Собираемся в голосовом канале',
    startsAt: eventStart,
    endsAt: eventStart + 2 * HOUR,
    createdBy: ALICE,
    createdAt: now - DAY,
    updatedAt: now - DAY,
  });

  community.blocksBy.set(BOB, [{ blockedId: CAROL, createdAt: now - DAY }]);
}
