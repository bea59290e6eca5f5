import { fireEvent, render } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { toPost, type Post, type User } from '../data';
import { MessageGroup, type FeedRowContext } from './MessageGroup';
import type { PostGroup } from './postGrouping';

const ALICE: User = { id: '11', username: 'alice', displayName: 'Alice' };
const BOB: User = { id: '12', username: 'bob' };
const post = (id: string, content: string, author = ALICE, more: Partial<Parameters<typeof toPost>[0]> = {}): Post =>
  toPost({ id, channelId: '5', content, author, timestamp: '2026-01-05T10:00:00.000Z', ...more });
const group = (...posts: Post[]): PostGroup => ({ id: posts[0].id, dayKey: '2026-01-05', showDateDivider: false, posts });
const row = (myUserId: string | null, onUserClick?: FeedRowContext['onUserClick']): FeedRowContext => ({
  myUserId,
  channelId: '5',
  serverId: '1',
  resolveMentionName: () => undefined,
  onUserClick,
});
const items = (container: HTMLElement) => [...container.querySelectorAll<HTMLElement>('.MessageItem')];
const marks = (item: HTMLElement) => ['self', 'groupStart', 'groupEnd', 'mentionsMe'].filter((mark) => item.dataset[mark] !== undefined);

beforeEach(() => vi.stubGlobal('IntersectionObserver', vi.fn(() => ({ observe: vi.fn(), disconnect: vi.fn() }))));
afterEach(() => vi.unstubAllGlobals());

describe('a group of messages', () => {
  it('mirrors the signed-in user\'s own group and marks where each message stands in it', () => {
    const { container, rerender } = render(<MessageGroup group={group(post('1', 'a'), post('2', 'b'), post('3', 'c'))} row={row('11')} />);
    expect(container.querySelector('.MessageGroup')!.hasAttribute('data-self')).toBe(true);
    expect(items(container).map(marks)).toEqual([['self', 'groupStart'], ['self'], ['self', 'groupEnd']]);
    rerender(<MessageGroup group={group(post('1', 'a', BOB, { mentions: [ALICE] }))} row={row('11')} />);
    expect(container.querySelector('.MessageGroup')!.hasAttribute('data-self')).toBe(false);
    expect(items(container).map(marks)).toEqual([['groupStart', 'groupEnd', 'mentionsMe']]);
  });

  it('names the author over the first message only, as a button that opens the user', () => {
    const onUserClick = vi.fn();
    const { container } = render(<MessageGroup group={group(post('1', 'a', BOB), post('2', 'b', BOB))} row={row('11', onUserClick)} />);
    const names = container.querySelectorAll('.MessageAuthor');
    expect([...names].map((name) => [name.closest('.MessageItem')!.getAttribute('data-message-id'), name.textContent])).toEqual([['1', 'bob']]);
    fireEvent.click(names[0]);
    expect(onUserClick).toHaveBeenCalledWith('12', names[0], expect.objectContaining({ id: '12', username: 'bob' }));
  });

  it.each([
    ['another user\'s message', BOB, '1', []],
    ['an own message', ALICE, '1', ['Редактировать', 'Удалить']],
    ['an own message not yet numbered', ALICE, 'local:x', []],
  ])('offers actions while hovering %s: %j', (_name, author, id, titles) => {
    const { container } = render(<MessageGroup group={group(post(id, 'hi', author))} row={row('11')} />);
    const item = items(container)[0];
    fireEvent.mouseEnter(item);
    expect([...item.querySelectorAll('.MessageActions button')].map((button) => button.getAttribute('title'))).toEqual(titles);
    fireEvent.mouseLeave(item);
    expect(item.querySelector('.MessageActions')).toBeNull();
  });

  it.each([
    ['👍', 'sticker', '64px', true],
    ['👍👍', 'sticker', '56px', false],
    ['👍👍👍👍', 'text', undefined, false],
    ['hi', 'text', undefined, false],
  ])('draws %s as a %s bubble', (content, kind, fontSize, animated) => {
    const { container } = render(<MessageGroup group={group(post('1', content, BOB))} row={row('11')} />);
    const bubble = container.querySelector<HTMLElement>('[data-kind]')!;
    expect([bubble.dataset.kind, bubble.style.fontSize || undefined, !!bubble.querySelector('.AnimatedEmoji')]).toEqual([kind, fontSize, animated]);
  });

  it('shows a sticker\'s time only while the pointer is on it, a text\'s always', () => {
    const { container } = render(<MessageGroup group={group(post('1', '👍', BOB), post('2', 'hi', BOB))} row={row('11')} />);
    const [sticker, text] = items(container);
    expect([!!sticker.querySelector('.MessageTime'), !!text.querySelector('.MessageTime')]).toEqual([false, true]);
    fireEvent.mouseEnter(sticker);
    expect(sticker.querySelector('.MessageTime')).not.toBeNull();
  });

  it.each([
    ['a mention the message does not list stays as written', [], '<@5> hi'],
    ['a listed user without a name the resolver knows nothing of', [{ id: '5', username: '' }], '@участник hi'],
    ['a listed user by display name', [{ id: '5', username: 'vera', displayName: 'Вера' }], '@Вера hi'],
  ])('%s', (_name, mentions, text) => {
    const { container } = render(<MessageGroup group={group(post('1', '<@5> hi', BOB, { mentions }))} row={row('11')} />);
    expect(container.querySelector('.PostText')!.textContent).toBe(text);
  });
});
