import { describe, expect, it } from 'vitest';
import { buildAllowedMentions } from './messageApi';

describe('buildAllowedMentions', () => {
  it.each([
    ['nobody', { userIds: [], everyone: false }, undefined],
    ['users only, each once and in order', { userIds: ['2', '1', '2'], everyone: false }, { parse: ['ALLOWED_MENTION_TYPE_USERS'], users: ['2', '1'] }],
    ['everyone only', { userIds: [], everyone: true }, { parse: ['ALLOWED_MENTION_TYPE_EVERYONE'] }],
    ['users and everyone', { userIds: ['7'], everyone: true }, { parse: ['ALLOWED_MENTION_TYPE_USERS', 'ALLOWED_MENTION_TYPE_EVERYONE'], users: ['7'] }],
  ])('%s', (_name, mentions, expected) => {
    expect(buildAllowedMentions(mentions)).toEqual(expected);
  });

  it('names at most 100 users', () => {
    const userIds = Array.from({ length: 120 }, (_, index) => String(index + 1));
    expect(buildAllowedMentions({ userIds, everyone: false })?.users).toHaveLength(100);
  });
});
