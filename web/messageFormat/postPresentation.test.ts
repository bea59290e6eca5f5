import { describe, expect, it } from 'vitest';
import { isPostEdited, postBubbleKind } from './postPresentation';

const attachment = { id: '1' };

describe('postBubbleKind', () => {
  it.each([
    [{ content: 'look', attachment }, 'image-caption'],
    [{ content: ' \n ', attachment }, 'image'],
    [{ content: '😀', attachment }, 'image-caption'],
    [{ content: '😀', attachment: null }, 'sticker'],
    [{ content: '😀 🎉 👍' }, 'sticker'],
    [{ content: '😀🎉👍🔥' }, 'text'],
    [{ content: 'hi' }, 'text'],
    [{ content: '' }, 'text'],
  ] as const)('%j is %s', (post, kind) => {
    expect(postBubbleKind(post)).toBe(kind);
  });
});

describe('isPostEdited', () => {
  it.each([
    ['2024-01-01T00:00:00Z', '2024-01-01T00:00:00Z', false],
    ['2024-01-01T00:00:00Z', '2024-01-01T00:05:00Z', true],
    ['2024-01-01T00:00:00Z', '', false],
    ['2024-01-01T00:00:00Z', null, false],
  ])('created %s, edited %j: %s', (timestamp, edited_timestamp, edited) => {
    expect(isPostEdited({ timestamp, edited_timestamp })).toBe(edited);
  });
});
