import { afterEach, describe, expect, test } from 'vitest';
import type { ServerChannel } from '../data/stores/useChannelsStore';
import { changeLanguage } from '../platform/i18n/i18n';
import { callCompanyText, callPlacePath, findCallPlace, statusBarText } from './callPlace';

const CHANNELS: ServerChannel[] = [
  { id: '10', server_id: '1', name: 'general' },
  { id: '11', server_id: '1', name: 'lounge', children: [{ id: '20', server_id: '1', parent_id: '11', name: 'corner' }] },
];
const META = { channelId: '20', parentId: '11', serverId: '1', channelName: 'lounge (corner)', serverName: 'Vorn' };
const CHANNEL_META = { channelId: '10', serverId: '1', channelName: 'general', serverName: 'Vorn' };

describe('the status bar’s words', () => {
  afterEach(() => changeLanguage('ru'));

  test.each([
    [1, 'только ты', 'just you'],
    [0, 'только ты', 'just you'],
    [2, 'ты и еще 1 человек', 'you and 1 other person'],
    [3, 'ты и еще 2 человека', 'you and 2 other people'],
    [6, 'ты и еще 5 человек', 'you and 5 other people'],
    [22, 'ты и еще 21 человек', 'you and 21 other people'],
    [23, 'ты и еще 22 человека', 'you and 22 other people'],
  ])('%i in the call: %s', async (count, russian, english) => {
    expect(callCompanyText(count)).toBe(russian);
    await changeLanguage('en');
    expect(callCompanyText(count)).toBe(english);
  });

  test.each([
    ['a channel', '10', { channelId: '10', serverId: '1', channelName: 'general' }],
    ['a room is named after its channel', '20', { channelId: '20', parentId: '11', serverId: '1', channelName: 'lounge (corner)' }],
    ['an unknown id', '99', undefined],
  ])('%s', (_name, id, place) => {
    expect(findCallPlace(CHANNELS, id)).toEqual(place);
  });

  test.each([
    ['on another channel of the call’s server: a link, no server', findCallPlace(CHANNELS, '20'), '1', '/1/10', 2, { channelLabel: 'lounge (corner)', channelLink: '/1/11/20', server: undefined, company: 'ты и еще 1 человек' }],
    ['on the call’s room itself: plain text', findCallPlace(CHANNELS, '20'), '1', '/1/11/20', 1, { channelLabel: 'lounge (corner)', channelLink: undefined, server: undefined, company: 'только ты' }],
    ['on another server: the remembered room through its channel and a link to the call’s server', undefined, '2', '/2/50', 3, { channelLabel: 'lounge (corner)', channelLink: '/1/11/20', server: { name: 'Vorn', link: '/1' }, company: 'ты и еще 2 человека' }],
    ['on another server in a top-level channel', undefined, '2', '/2/50', 1, { channelLabel: 'general', channelLink: '/1/10', server: { name: 'Vorn', link: '/1' }, company: 'только ты' }, CHANNEL_META],
  ])('%s', (_name, found, routeServerId, path, count, text, meta = META) => {
    expect(statusBarText(found, meta, undefined, '1', routeServerId, path, count)).toEqual(text);
  });

  test.each([
    ['a channel', { serverId: '1', channelId: '10' }, '/1/10'],
    ['a room goes through its parent channel', { serverId: '1', channelId: '20', parentId: '11' }, '/1/11/20'],
    ['an empty parent is no parent', { serverId: '1', channelId: '10', parentId: '' }, '/1/10'],
  ])('the path of %s', (_name, place, path) => {
    expect(callPlacePath(place)).toBe(path);
  });
});
