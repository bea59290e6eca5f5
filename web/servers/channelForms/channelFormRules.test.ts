import { describe, expect, it } from 'vitest';
import {
  channelChangeSet,
  channelFormValues,
  channelNameError,
  channelPasswordError,
  createChannelBody,
  NEW_CHANNEL_VALUES,
  type ChannelFormValues,
} from './channelFormRules';

describe('channel form rules', () => {
  it.each([
    ['', 'nameRequired'],
    ['   ', 'nameLength'],
    [' ab ', 'nameLength'],
    [' abc ', undefined],
    ['я'.repeat(50), undefined],
    ['я'.repeat(51), 'nameLength'],
  ])('name %j gives %s', (name, expected) => expect(channelNameError(name)).toBe(expected));

  it.each([
    ['', 'create', false, 'passwordRequired'],
    ['', 'settings', true, undefined],
    // Locking a channel that had no password needs one: the service refuses the lock without it.
    ['', 'settings', false, 'passwordRequired'],
    ['abc', 'settings', true, 'passwordLength'],
    [' ab ', 'create', false, undefined],
    ['x'.repeat(65), 'create', false, 'passwordLength'],
  ] as const)('password %j in %s (had one: %s) gives %s', (password, mode, hadPassword, expected) =>
    expect(channelPasswordError(password, mode, hadPassword)).toBe(expected));

  it('sends a new channel in the API\'s terms, the password only for a locked one', () => {
    const values: ChannelFormValues = { ...NEW_CHANNEL_VALUES, name: '  штаб ', kind: 'text', adult_restriction: 'adult' };
    expect(Object.entries(createChannelBody(values))).toEqual([
      ['name', 'штаб'],
      ['icon_sprite', { icon_id: 'bookmark' }],
      ['description', ''],
      ['type', 4],
      ['private', false],
      ['adult_only', true],
    ]);
    expect(createChannelBody({ ...values, is_private: true, password: ' pass ' })).toMatchObject({ private: true, password: ' pass ' });
  });

  const locked = channelFormValues({ id: '1', name: 'штаб', type: 0, is_private: true, adult_only: false });
  const open = channelFormValues({ id: '2', name: 'general', description: 'о разном', icon_sprite: { icon_id: 'discover' } });
  it.each([
    ['nothing changed', open, {}, {}],
    ['a renamed channel, trimmed', { ...open, name: ' болталка ' }, { name: true }, { name: 'болталка' }],
    ['a locked channel with an empty password field', locked, { description: true }, { description: '' }],
    ['a locked channel given a new password alone', { ...locked, password: 'новый-пароль' }, { password: true }, { password: 'новый-пароль' }],
    ['an open channel locked without a password', { ...open, is_private: true }, { is_private: true }, { private: true }],
    ['an open channel locked with a password', { ...open, is_private: true, password: 'pass' }, { is_private: true, password: true }, { private: true, password: 'pass' }],
    ['a new picture and the age limit', { ...open, icon_sprite: { icon_id: 'star' }, adult_restriction: 'adult' }, { icon_sprite: { icon_id: true }, adult_restriction: true }, { icon_sprite: { icon_id: 'star' }, adult_only: true }],
  ] as const)('%s', (_case, values, changed, expected) => {
    expect(channelChangeSet(values as ChannelFormValues, changed)).toEqual(expected);
  });

  it('reads a channel into the form: the kind from its type, the default picture when it has none', () => {
    expect(locked).toMatchObject({ kind: 'voice_text', is_private: true, icon_sprite: { icon_id: 'bookmark' }, password: '' });
    expect(channelFormValues({ id: '3', type: 4, adult_only: true })).toMatchObject({ kind: 'text', adult_restriction: 'adult', name: '' });
  });
});
