import { describe, expect, test } from 'vitest';
import { parseVoiceRoomName, voiceRoomName } from './voiceRoomName';

describe('voice room names', () => {
  test.each([
    ['12:34', { serverId: '12', channelId: '34' }],
    ['12:34:56', { serverId: '12', channelId: '34:56' }],
    ['1234', undefined],
    [':34', undefined],
    ['12:', undefined],
    [':', undefined],
    ['', undefined],
    [null, undefined],
  ])('%j parses to %j', (name, place) => {
    expect(parseVoiceRoomName(name)).toEqual(place);
  });

  test('a built name parses back', () => {
    expect(parseVoiceRoomName(voiceRoomName('3000000000000000001', '3100000000000000003'))).toEqual({
      serverId: '3000000000000000001',
      channelId: '3100000000000000003',
    });
  });
});
