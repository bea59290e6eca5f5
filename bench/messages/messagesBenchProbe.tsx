// What the messages benchmark loads into the app's page: grouping of a long history, the feed's
// first frame, live messages applied to the open feed, and typing in a long composer message.
import { createRoot, type Root } from 'react-dom/client';
import { toPost, useMessageListStore, useMessagesStore, type Post } from '../../web/data';
import { handleDispatchPublication } from '../../web/data/realtime/handleDispatchEvent';
import { mentionHtml } from '../../web/messageFormat';
import { Composer } from '../../web/messages/Composer';
import { MessageFeedList, type FeedListContext } from '../../web/messages/MessageFeedList';
import type { FeedRowContext } from '../../web/messages/MessageGroup';
import { groupPosts } from '../../web/messages/postGrouping';
import { useFeedGroups } from '../../web/messages/useFeedGroups';
import { useHeldPosts } from '../../web/messages/useHeldPosts';
import '../../web/styles/global.css';
import '../../web/messages/channelPage.css';

const CHANNEL = '4200';
const FIRST_ID = 7_000_000_000_000_000_000n;
const START = Date.UTC(2026, 0, 5, 8, 0, 0);
const PEOPLE = [
  { id: '11', username: 'alice', displayName: 'Alice' },
  { id: '12', username: 'bob', displayName: 'Bob' },
  { id: '13', username: 'vera', displayName: 'Вера' },
];
const TEXTS = [
  'Доброе утро, все на месте?',
  'Смотрите [заметки к выпуску](https://vorn.example/notes) и vorn.example/docs',
  'Длинная мысль, которая занимает несколько строк.\nВторая строка.\nИ третья.',
  '👍',
  'Отлично 🎉 договорились',
];

const median = (values: number[]) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const frame = () => new Promise<number>((painted) => requestAnimationFrame(painted));
const painted = async () => {
  await frame();
  await frame();
};

/** A history of `count` posts: runs of one to four posts per author, a few minutes apart, over several days. */
function history(count: number): Post[] {
  return Array.from({ length: count }, (_, i) =>
    toPost({
      id: String(FIRST_ID + BigInt(i)),
      channelId: CHANNEL,
      author: PEOPLE[Math.floor(i / 3) % PEOPLE.length],
      content: TEXTS[i % TEXTS.length],
      timestamp: new Date(START + i * 3 * 60_000 + (i % 4) * 20_000).toISOString(),
    }),
  );
}

/** Median time of grouping `count` posts. */
export function groupingTime(count: number, runs: number): number {
  const posts = history(count);
  const times: number[] = [];
  for (let run = 0; run < runs; run++) {
    const start = performance.now();
    groupPosts(posts);
    times.push(performance.now() - start);
  }
  return median(times);
}

const CONTEXT: FeedListContext = { isLoadingMore: false, isLoadingMoreAfter: false, hasMore: false, historyEndText: 'Начало истории сообщений', inCall: false };
const ROW: FeedRowContext = { myUserId: '11', channelId: CHANNEL, serverId: '1', resolveMentionName: () => undefined };

/** The open channel's feed as the channel page draws it: the held posts, grouped, in the virtual list. */
function LiveFeed() {
  const posts = useHeldPosts();
  const windowEpoch = useMessagesStore((state) => state.windowEpoch);
  const groups = useFeedGroups(`${CHANNEL}:${windowEpoch}`, posts, null);
  return (
    <MessageFeedList
      groups={groups}
      firstItemIndex={1_000_000}
      firstUnreadPostId={null}
      firstUnreadGroupIndex={-1}
      stickyDayKey={null}
      row={ROW}
      context={CONTEXT}
      ready
      scrollerRef={() => undefined}
      onStartReached={() => undefined}
      onEndReached={() => undefined}
      onAtBottomChange={() => undefined}
      onAtTopChange={() => undefined}
    />
  );
}

let root: Root | undefined;

function stage(): HTMLElement {
  root?.unmount();
  const container = document.createElement('div');
  container.style.cssText = 'position:fixed;inset:0;display:flex;flex-direction:column;background:var(--bg-primary)';
  document.body.replaceChildren(container);
  root = createRoot(container);
  return container;
}

function holdWindow(posts: Post[]): void {
  const store = useMessagesStore.getState();
  store.setActiveChannelId(CHANNEL);
  store.clear();
  store.setChannelPosts(CHANNEL, posts, false);
  useMessageListStore.getState().setLoadedChannelId(CHANNEL);
}

const itemsShown = () => document.querySelectorAll('[data-testid="virtuoso-item-list"] [data-item-index]').length > 0;

/** From a window of `count` held posts to the first painted frame of the feed (grouping included). */
export async function firstFrameTime(count: number): Promise<number> {
  holdWindow(history(count));
  const container = stage();
  container.className = 'ChannelFeed';
  const start = performance.now();
  root!.render(<LiveFeed />);
  while (!itemsShown()) await frame();
  await painted();
  return performance.now() - start;
}

/** The envelope the gateway publishes on a channel's stream for one new message. */
function createdEnvelope(index: number): unknown {
  const id = String(FIRST_ID + 1_000_000n + BigInt(index));
  const author = PEOPLE[index % PEOPLE.length];
  return {
    event_id: `bench-${index}`,
    occurred_at: String(Date.now()),
    stream_type: 'DISPATCH_STREAM_TYPE_CHANNEL',
    stream_id: CHANNEL,
    stream_version: String(index + 1),
    message_created: {
      message: {
        id,
        server_id: '1',
        channel_id: CHANNEL,
        author: { id: author.id, username: author.username, display_name: author.displayName },
        content: TEXTS[index % TEXTS.length],
        nonce: `bench-${index}`,
        created_at: String(Date.now()),
        edited_at: '0',
        deleted_at: '0',
        mention_everyone: false,
        mentions: [],
        type: 'MESSAGE_TYPE_DEFAULT',
      },
    },
  };
}

/** A task of its own for each message, the way publications arrive from the socket. */
const nextTask = () =>
  new Promise<void>((done) => {
    const channel = new MessageChannel();
    channel.port1.onmessage = () => done();
    channel.port2.postMessage(null);
  });

/**
 * Live messages applied one per task to an open feed of `held` posts, while the list follows the
 * end: messages per second until the last one is painted, and the frames longer than 50 ms.
 */
export async function realtimeRate(held: number, count: number): Promise<{ perSecond: number; longFrames: number; frames: number }> {
  await firstFrameTime(held);
  const gaps: number[] = [];
  let running = true;
  let last = performance.now();
  const watch = (now: number) => {
    gaps.push(now - last);
    last = now;
    if (running) requestAnimationFrame(watch);
  };
  requestAnimationFrame(watch);
  const start = performance.now();
  for (let index = 0; index < count; index++) {
    handleDispatchPublication(createdEnvelope(index));
    await nextTask();
  }
  await painted();
  const seconds = (performance.now() - start) / 1000;
  running = false;
  return { perSecond: count / seconds, longFrames: gaps.filter((gap) => gap > 50).length, frames: gaps.length };
}

/** A composer holding `length` characters of text with `mentions` mention chips spread through it. */
export async function mountComposer(length: number, mentions: number): Promise<void> {
  holdWindow([]);
  stage();
  root!.render(<Composer serverId="1" channelId={CHANNEL} />);
  while (!document.querySelector('.Composer [role="textbox"]')) await frame();
  const editor = document.querySelector<HTMLElement>('.Composer [role="textbox"]')!;
  const chip = mentionHtml('12', 'Bob');
  const words = 'слово '.repeat(Math.ceil(length / 6)).slice(0, length - mentions * 4);
  const piece = Math.floor(words.length / mentions);
  editor.innerHTML = Array.from({ length: mentions }, (_, i) => `${words.slice(i * piece, (i + 1) * piece)}${chip}`).join('') + words.slice(mentions * piece);
  editor.focus();
  const selection = getSelection()!;
  selection.selectAllChildren(editor);
  selection.collapseToEnd();
  await painted();
}

const keyTimes: number[] = [];

/**
 * From now on, each key pressed in the composer is timed from its event to the task that runs
 * right after the next frame, the frame that paints the changed editor.
 */
export function watchKeys(): void {
  keyTimes.length = 0;
  const editor = document.querySelector<HTMLElement>('.Composer [role="textbox"]')!;
  editor.addEventListener(
    'keydown',
    (event) => {
      const start = event.timeStamp;
      requestAnimationFrame(() => {
        const afterPaint = new MessageChannel();
        afterPaint.port1.onmessage = () => keyTimes.push(performance.now() - start);
        afterPaint.port2.postMessage(null);
      });
    },
    { capture: true },
  );
}

export function keyToPaintTimes(): number[] {
  return [...keyTimes];
}

