import { afterEach, describe, expect, it, vi } from 'vitest';
import { DEFAULT_NOTIFICATION_SETTING } from '../data/notifications/notificationScopes';
import type { ServerEventView } from '../data/stores/useServerEventsStore';
import type { LastMessage } from './lastMessage';
import { NotificationSound, SOUND_INTERVAL_MS } from './notificationSound';
import { readableContent } from './readableContent';
import {
  dmNotificationText,
  serverAlert,
  serverEventIsNews,
  takeChanges,
  type NotificationPreferences,
} from './notifierDecisions';

const ALL_ON: NotificationPreferences = { soundDmEnabled: true, showDmToast: true, showSenderName: true, showMessagePreview: true };
const fromAnna: LastMessage = { authorId: '2', authorName: 'Anna', content: 'hello there' };
const recipients = [
  { id: '2', username: 'anna', displayName: 'Anna' },
  { id: '3', username: 'bob', displayName: '' },
];

describe('which counts and flags notify', () => {
  it('notifies only growth seen while armed, forgets vanished ids and notifies a count that falls and rises again', () => {
    const recorded = new Map<string, number>();
    const grows = (before: number, after: number) => after > before;
    expect(takeChanges(recorded, [['a', 3], ['b', 0]], false, 0, grows)).toEqual([]);
    expect(takeChanges(recorded, [['a', 4], ['b', 0], ['c', 1]], true, 0, grows)).toEqual(['a', 'c']);
    expect(takeChanges(recorded, [['a', 0], ['c', 1]], true, 0, grows)).toEqual([]);
    expect([...recorded.keys()]).toEqual(['a', 'c']);
    expect(takeChanges(recorded, [['a', 1], ['c', 1], ['b', 2]], true, 0, grows)).toEqual(['a', 'b']);
  });

  it('notifies a mention flag only when it turns on', () => {
    const recorded = new Map<string, boolean>();
    const turnsOn = (before: boolean, after: boolean) => !before && after;
    expect(takeChanges(recorded, [['x', true]], false, false, turnsOn)).toEqual([]);
    expect(takeChanges(recorded, [['x', true], ['y', true]], true, false, turnsOn)).toEqual(['y']);
    expect(takeChanges(recorded, [['x', false], ['y', true]], true, false, turnsOn)).toEqual([]);
    expect(takeChanges(recorded, [['x', true], ['y', true]], true, false, turnsOn)).toEqual(['x']);
  });
});

describe('the direct-message text', () => {
  it.each([
    ['name and preview', ALL_ON, fromAnna, { title: 'Anna', body: 'hello there' }],
    ['name without preview', { ...ALL_ON, showMessagePreview: false }, fromAnna, { title: 'Anna', body: 'У вас новое сообщение' }],
    ['no name, whatever the preview says', { ...ALL_ON, showSenderName: false }, fromAnna, { title: 'Vorn уведомление', body: 'У вас новое сообщение' }],
    ['an empty message', ALL_ON, { ...fromAnna, content: '' }, { title: 'Anna', body: 'У вас новое сообщение' }],
    ['no last message: the recipients', ALL_ON, null, { title: 'Anna, bob', body: 'У вас новое сообщение' }],
    ['the user\'s own message', ALL_ON, { ...fromAnna, authorId: '1' }, null],
  ])('%s', (_case, preferences, last, expected) => {
    expect(dmNotificationText(preferences, last, '1', recipients)).toEqual(expected);
  });

  it('falls back to "Новое сообщение" when nobody has a name', () => {
    expect(dmNotificationText(ALL_ON, null, '1', [{ id: '4', username: '' }])).toEqual({ title: 'Новое сообщение', body: 'У вас новое сообщение' });
  });
});

describe('a message as a notification reads it', () => {
  const vera = { id: '42', username: 'vera', displayName: 'Вера' };
  it.each<[string, string, Array<typeof vera>, boolean, string]>([
    ['a link by its label', 'см. [example.com](https://example.com/a?b=1)', [], false, 'см. example.com'],
    ['a listed mention by the name', 'привет, <@42>!', [vera], false, 'привет, @Вера!'],
    ['a listed mention without a name', '<@42>', [{ id: '42', username: '', displayName: '' }], false, '@участник'],
    ['a mention the message does not list stays as written', '<@7> тут', [], false, '<@7> тут'],
    ['escapes undone', String.raw`\[не ссылка\] \(скобки\) a\\b \<@5>`, [], false, String.raw`[не ссылка] (скобки) a\b <@5>`],
    ['everyone, when the message mentions everyone', '@everyone сбор', [], true, '@everyone сбор'],
    ['a bare address as written', 'vorn.example/docs', [], false, 'vorn.example/docs'],
  ])('%s', (_case, content, mentions, everyone, text) => {
    expect(readableContent(content, mentions, everyone)).toBe(text);
  });
});

describe('a server alert', () => {
  it.each([
    ['everything on', ALL_ON, DEFAULT_NOTIFICATION_SETTING, { sound: true, toast: true }],
    ['a muted server', ALL_ON, { ...DEFAULT_NOTIFICATION_SETTING, muted: true }, { sound: false, toast: false }],
    ['desktop off, sound on', ALL_ON, { ...DEFAULT_NOTIFICATION_SETTING, desktop: false }, { sound: true, toast: false }],
    ['sounds off for the user', { ...ALL_ON, soundDmEnabled: false }, DEFAULT_NOTIFICATION_SETTING, { sound: false, toast: true }],
    ['notifications off for the user', { ...ALL_ON, showDmToast: false }, DEFAULT_NOTIFICATION_SETTING, { sound: true, toast: false }],
  ])('%s', (_case, preferences, scope, expected) => expect(serverAlert(preferences, scope)).toEqual(expected));
});

describe('a server event', () => {
  const event: ServerEventView = { id: 'e', serverId: 's', name: 'Raid', description: '', startsAt: 1_000, endsAt: 5_000, createdBy: '2', createdAt: 900, updatedAt: 900 };
  const context = { myUserId: '1', now: 2_000, unseen: true, alreadyNotified: false };
  it.each([
    ['a new event of someone else', event, context, true],
    ['one the user created', { ...event, createdBy: '1' }, context, false],
    ['one from before the watermark', event, { ...context, unseen: false }, false],
    ['one that has ended', event, { ...context, now: 5_000 }, false],
    ['the second dispatch of one', event, { ...context, alreadyNotified: true }, false],
  ])('%s', (_case, view, given, expected) => expect(serverEventIsNews(view, given)).toBe(expected));
});

describe('the message sound', () => {
  afterEach(() => vi.restoreAllMocks());

  it('plays at most once per 500 ms per notifier, from the start of the message sound', () => {
    const plays: string[] = [];
    vi.spyOn(HTMLMediaElement.prototype, 'play').mockImplementation(function (this: HTMLMediaElement) {
      plays.push(`${this.src}@${this.currentTime}`);
      return Promise.resolve();
    });
    const dm = new NotificationSound('dmNotifier');
    const mention = new NotificationSound('mentionNotifier');
    dm.play(10_000);
    dm.play(10_000 + SOUND_INTERVAL_MS - 1);
    mention.play(10_000);
    dm.play(10_000 + SOUND_INTERVAL_MS);
    expect(plays).toHaveLength(3);
    expect(plays[0]).toMatch(/message_vorn.*\.mp3@0$/);
    dm.forgetLastPlay();
    dm.play(10_000 + SOUND_INTERVAL_MS + 1);
    expect(plays).toHaveLength(4);
  });

  it('logs a refused play with the notifier\'s name', async () => {
    vi.spyOn(HTMLMediaElement.prototype, 'play').mockRejectedValue(new Error('NotAllowedError'));
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => undefined);
    new NotificationSound('serverEventNotifier').play(0);
    await vi.waitFor(() => expect(warn).toHaveBeenCalledWith('[serverEventNotifier] audio.play() rejected', expect.any(Error)));
  });
});
