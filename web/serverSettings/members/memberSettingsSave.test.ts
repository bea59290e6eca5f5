import { afterEach, describe, expect, it } from 'vitest';
import { MemberRole } from '../../data/permissions/memberRole';
import type { ServerMember } from '../../data/stores/useMembersStore';
import { fakeBridge } from '../../platform/testing/fakeBridge';
import { memberChanges, saveMemberChanges, type MemberChoices } from './memberSettingsSave';

const bob: ServerMember = {
  id: '2',
  user: { id: '2', username: 'bob', displayName: 'Bob', avatar: '' } as ServerMember['user'],
  role: MemberRole.Moderator,
  canUseGlobalVoice: true,
  canUseGroupVoice: false,
  joinedAt: '',
  tag: '',
  moderatorScopeAllChannels: false,
  moderatorScopeChannelIds: ['10', '11'],
  voiceMuted: false,
};
const unchanged: MemberChoices = { role: bob.role, canUseGlobalVoice: true, canUseGroupVoice: false, scope: { allChannels: false, channelIds: ['11', '10'] } };

afterEach(() => fakeBridge.reset());

describe('the member dialog save', () => {
  it.each([
    ['nothing', unchanged, {}],
    ['a moderator made a user: the role alone', { ...unchanged, role: MemberRole.User, scope: { allChannels: true, channelIds: [] } }, { role: MemberRole.User }],
    ['all channels', { ...unchanged, scope: { allChannels: true, channelIds: [] } }, { scope: { allChannels: true, channelIds: [] } }],
    ['one grant taken, one given', { ...unchanged, canUseGlobalVoice: false, canUseGroupVoice: true }, { grants: { can_use_global_voice: false, can_use_group_voice: true } }],
  ] as const)('%s', (_case, chosen, expected) => expect(memberChanges(bob, chosen as MemberChoices)).toEqual(expected));

  it('sends role, scope and grants in turn and stops at the first refusal', async () => {
    const sent: string[] = [];
    fakeBridge.handle('api_fetch', ({ req }) => {
      const { path, body } = req as { path: string; body: string };
      sent.push(`${path.split('/').pop()} ${body}`);
      const refused = path.endsWith('/moderator-scope');
      return { status: refused ? 403 : 200, body: refused ? JSON.stringify({ code: 7, message: 'no', details: [] }) : '{}', headers: [] };
    });
    const changes = memberChanges(bob, { role: MemberRole.Moderator, canUseGlobalVoice: false, canUseGroupVoice: false, scope: { allChannels: true, channelIds: [] } });
    await expect(saveMemberChanges('S', '2', { role: MemberRole.User, ...changes })).rejects.toThrow();
    expect(sent).toEqual(['role {"role":4}', 'moderator-scope {"all_channels":true,"channel_ids":[]}']);
  });
});
