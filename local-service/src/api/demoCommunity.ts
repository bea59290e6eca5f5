import { hashChannelPassword } from '../community/channelPasswords';
import { DEMO_ACCOUNTS, DEMO_MEMBERS } from '../seed';
import { newMember, type ChannelRecord, type Community, type MessageRecord, type ServerRecord, type ServerRole } from '../community/community';
import { attachmentObjectKey } from '../attachments/attachmentStore';
import { solidPng } from '../attachments/solidPng';
import { giveDemoPictures } from './demoPictures';
import { seedDemoHistory } from './demoHistory';

const [ALICE, BOB, CAROL] = DEMO_ACCOUNTS.map((account) => account.userId);
const [DMITRY, OLGA, IGOR, NINA, PAVEL, VERA] = DEMO_MEMBERS.map((member) => member.id);

export const DEMO_SERVER_ID = '3000000000000000001';
/** A public server Bob is not in. */
export const DEMO_FORGE_SERVER_ID = '3000000000000000002';
/** A private server. */
export const DEMO_CLUB_SERVER_ID = '3000000000000000003';
export const DEMO_CHANNELS = {
  general: '3100000000000000001',
  announcements: '3100000000000000002',
  /** A room under "general". */
  lounge: '3100000000000000003',
  /** Locked with `DEMO_CHANNEL_PASSWORD`. */
  staff: '3100000000000000004',
  /** A room under "staff": it takes the staff channel's lock. */
  staffRoom: '3100000000000000005',
  /** For adults only. */
  adults: '3100000000000000006',
  groupVoice: '3100000000000000007',
  forgeGeneral: '3100000000000000011',
  forgeGroupVoice: '3100000000000000012',
  clubGeneral: '3100000000000000021',
  /** Alice and Bob's direct conversation. */
  aliceAndBob: '3200000000000000001',
  /** A long, mixed history to page through. */
  history: '3100000000000000008',
} as const;
export const DEMO_CHANNEL_PASSWORD = 'vorn-staff';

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
  const server = (fields: Pick<ServerRecord, 'id' | 'name' | 'description' | 'ownerId' | 'tags' | 'visibility' | 'vornid' | 'iconSprite'>, members: Array<[string, ServerRole]>) =>
    community.servers.set(fields.id, {
      ...fields,
      timezone: 'Europe/Moscow',
      createdAt: created,
      icon: '',
      cover: '',
      preferredLocale: 'ru-RU',
      members: new Map(members.map(([userId, role], i) => [userId, newMember(role, created + i * DAY)])),
      bannedIds: new Set(),
    });
  server(
    {
      id: DEMO_SERVER_ID,
      name: 'Vorn',
      description: 'Сервер сообщества Vorn: новости, общение и вечерние игры',
      ownerId: ALICE,
      tags: ['cs', 'dota'],
      visibility: 'PUBLIC',
      vornid: 'vorn',
      iconSprite: { iconId: 'star', iconColor: '#5865f2' },
    },
    [
      [ALICE, 'SERVER_ROLE_OWNER'],
      [BOB, 'SERVER_ROLE_USER'],
      [DMITRY, 'SERVER_ROLE_ADMIN'],
      [OLGA, 'SERVER_ROLE_ADMIN'],
      [IGOR, 'SERVER_ROLE_MODERATOR'],
      [NINA, 'SERVER_ROLE_MODERATOR'],
      [PAVEL, 'SERVER_ROLE_USER'],
      [VERA, 'SERVER_ROLE_USER'],
    ],
  );
  server(
    {
      id: DEMO_FORGE_SERVER_ID,
      name: 'Пиксельная кузня',
      description: 'Строим, выживаем и делимся картами',
      ownerId: DMITRY,
      tags: ['minecraft', 'roblox'],
      visibility: 'PUBLIC',
      vornid: 'forge',
      iconSprite: { iconId: 'tools', iconColor: '#3ba55d' },
    },
    [
      [DMITRY, 'SERVER_ROLE_OWNER'],
      [ALICE, 'SERVER_ROLE_ADMIN'],
      [IGOR, 'SERVER_ROLE_MODERATOR'],
      [CAROL, 'SERVER_ROLE_USER'],
      [PAVEL, 'SERVER_ROLE_USER'],
    ],
  );
  server(
    {
      id: DEMO_CLUB_SERVER_ID,
      name: 'Закрытый клуб',
      description: 'Только по заявкам',
      ownerId: OLGA,
      tags: ['wow'],
      visibility: 'PRIVATE',
      vornid: '',
      iconSprite: { iconId: 'crown', iconColor: '#faa61a' },
    },
    [
      [OLGA, 'SERVER_ROLE_OWNER'],
      [ALICE, 'SERVER_ROLE_USER'],
    ],
  );
  const channel = (serverId: string, id: string, name: string, type: ChannelRecord['type'], extra: Partial<ChannelRecord> = {}) =>
    community.channels.set(id, { id, serverId, parentId: '0', name, type, recipientIds: [], createdAt: created, updatedAt: created, ...extra });
  channel(DEMO_SERVER_ID, DEMO_CHANNELS.general, 'general', 'CHANNEL', { iconId: 'discover' });
  channel(DEMO_SERVER_ID, DEMO_CHANNELS.announcements, 'announcements', 'ANNOUNCEMENT', { iconId: 'flag' });
  channel(DEMO_SERVER_ID, DEMO_CHANNELS.lounge, 'lounge', 'ROOM', { parentId: DEMO_CHANNELS.general });
  channel(DEMO_SERVER_ID, DEMO_CHANNELS.staff, 'штаб', 'CHANNEL', { iconId: 'briefcase', passwordHash: hashChannelPassword(DEMO_CHANNEL_PASSWORD) });
  channel(DEMO_SERVER_ID, DEMO_CHANNELS.staffRoom, 'совещание', 'ROOM', { parentId: DEMO_CHANNELS.staff });
  channel(DEMO_SERVER_ID, DEMO_CHANNELS.adults, 'курилка 18+', 'CHANNEL', { iconId: 'fire', adultOnly: true });
  channel(DEMO_SERVER_ID, DEMO_CHANNELS.groupVoice, 'Group voice', 'GROUP_VOICE');
  channel(DEMO_FORGE_SERVER_ID, DEMO_CHANNELS.forgeGeneral, 'общий', 'CHANNEL', { iconId: 'object' });
  channel(DEMO_FORGE_SERVER_ID, DEMO_CHANNELS.forgeGroupVoice, 'Group voice', 'GROUP_VOICE');
  channel(DEMO_CLUB_SERVER_ID, DEMO_CHANNELS.clubGeneral, 'лобби', 'CHANNEL', { iconId: 'crown' });
  channel(DEMO_SERVER_ID, DEMO_CHANNELS.history, 'history', 'CHANNEL', { iconId: 'discover' });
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

  giveDemoPictures(community, DEMO_SERVER_ID, [249, 94, 31], [58, 20, 12]);
  giveDemoPictures(community, DEMO_FORGE_SERVER_ID, [88, 101, 242], [16, 20, 52]);
}
