import { beforeEach, describe, expect, test, vi } from 'vitest';
import { apiRequest } from '../data/api/apiRequest';
import { fetchJoinToken, parseJoinToken } from './voiceApi';

vi.mock('../data/api/apiRequest', () => ({ apiRequest: vi.fn() }));

const INVALID = 'join-token endpoint returned invalid payload';

describe('join token', () => {
  beforeEach(() => vi.mocked(apiRequest).mockReset());

  test.each([
    ['a full reply', { server_url: ' ws://m ', token: ' t ', group_voice_token: 'g', expires_at: '17' }, { serverUrl: 'ws://m', participantToken: 't', groupVoiceToken: 'g', expiresAt: 17 }],
    ['no group voice, a numeric expiry', { server_url: 'ws://m', token: 't', group_voice_token: '  ', expires_at: 5 }, { serverUrl: 'ws://m', participantToken: 't', expiresAt: 5 }],
    ['an expiry that is no number is dropped', { server_url: 'ws://m', token: 't', expires_at: 'soon' }, { serverUrl: 'ws://m', participantToken: 't' }],
    ['a group token that is not text counts as none', { server_url: 'ws://m', token: 't', group_voice_token: 7 }, { serverUrl: 'ws://m', participantToken: 't' }],
  ])('%s', (_name, reply, token) => {
    expect(parseJoinToken(reply)).toEqual(token);
  });

  test.each([
    ['not an object', 'text'],
    ['a list', []],
    ['a blank token', { server_url: 'ws://m', token: '  ' }],
    ['no server url', { token: 't' }],
    ['a server url that is not text', { server_url: 1, token: 't' }],
  ])('%s is refused', (_name, reply) => {
    expect(() => parseJoinToken(reply)).toThrow(INVALID);
  });

  test('the request carries the trimmed id and the flags; an empty id sends nothing', async () => {
    vi.mocked(apiRequest).mockResolvedValue({ server_url: 'ws://m', token: 't' });
    await fetchJoinToken(' 42 ', { selfMute: true, selfDeaf: false });
    await fetchJoinToken('43');
    expect(vi.mocked(apiRequest).mock.calls.map(([request]) => [request.path, JSON.parse(request.body ?? '')])).toEqual([
      ['/api/v1/rtc/join-token', { channel_id: '42', self_mute: true, self_deaf: false }],
      ['/api/v1/rtc/join-token', { channel_id: '43', self_mute: false, self_deaf: false }],
    ]);
    await expect(fetchJoinToken('  ')).rejects.toThrow('livekit channel id is required');
    expect(apiRequest).toHaveBeenCalledTimes(2);
  });
});
