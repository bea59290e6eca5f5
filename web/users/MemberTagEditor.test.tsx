import { act, cleanup, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { MemberRole } from '../data/permissions/memberRole';
import { useMembersStore } from '../data/stores/useMembersStore';
import { holdApi, settle } from '../servers/testing/heldApi';
import { fakeBridge } from '../platform/testing/fakeBridge';
import { MemberTagEditor } from './MemberTagEditor';

const TAG_PATH = '/api/v1/servers/S/members/U/tag';
let api: ReturnType<typeof holdApi>;

beforeEach(() => {
  api = holdApi();
  vi.spyOn(console, 'error').mockImplementation(() => undefined);
});
afterEach(() => {
  cleanup();
  fakeBridge.reset();
  vi.restoreAllMocks();
});

const editor = (props: { tag?: string; canEdit?: boolean; onError?: (message: string) => void } = {}) =>
  render(<MemberTagEditor serverId="S" userId="U" tag={props.tag ?? 'old'} role={MemberRole.User} canEdit={props.canEdit ?? true} onError={props.onError} />);

const startEditing = (label = 'old') => fireEvent.click(screen.getByText(label));
const input = () => screen.getByRole<HTMLInputElement>('textbox');

describe('MemberTagEditor', () => {
  it('saves the trimmed text once for Enter followed by blur, showing it at once', async () => {
    editor();
    startEditing();
    fireEvent.change(input(), { target: { value: '  ведущий  ' } });
    fireEvent.keyDown(input(), { key: 'Enter' });
    expect(screen.queryByRole('textbox')).toBeNull();
    expect(screen.getByText('ведущий')).toBeTruthy();
    expect(api.held).toHaveLength(1);
    expect(JSON.parse(api.take(TAG_PATH).body!)).toEqual({ tag: 'ведущий' });
  });

  it('sends nothing for Escape or an unchanged text', () => {
    editor();
    startEditing();
    fireEvent.change(input(), { target: { value: 'other' } });
    fireEvent.keyDown(input(), { key: 'Escape' });
    expect(screen.getByText('old')).toBeTruthy();
    startEditing();
    fireEvent.blur(input());
    expect(api.held).toHaveLength(0);
  });

  it('puts the previous tag back and reports a failed save', async () => {
    const onError = vi.fn();
    editor({ onError });
    startEditing();
    fireEvent.change(input(), { target: { value: 'new' } });
    fireEvent.blur(input());
    await act(async () => {
      api.take(TAG_PATH).answer(403, { code: 7, message: 'no' });
      await settle();
    });
    expect(screen.getByText('old')).toBeTruthy();
    expect(onError).toHaveBeenCalledWith('Не удалось сохранить тег. Попробуйте ещё раз');
  });

  it('sets the stored member tag on success', async () => {
    useMembersStore.getState().clear();
    useMembersStore.setState({ activeServerId: 'S' });
    useMembersStore.getState().replaceMembersOf('S', [
      { id: 'U', user: { id: 'U', username: 'u' }, role: MemberRole.User, canUseGlobalVoice: false, canUseGroupVoice: false, joinedAt: '', tag: 'old', moderatorScopeAllChannels: false, moderatorScopeChannelIds: [], voiceMuted: false },
    ]);
    editor();
    startEditing();
    fireEvent.change(input(), { target: { value: 'new' } });
    fireEvent.keyDown(input(), { key: 'Enter' });
    await act(async () => {
      api.take(TAG_PATH).answer(200, {});
      await settle();
    });
    expect(useMembersStore.getState().getById('U')?.tag).toBe('new');
  });

  it('offers "добавить тег" only to an editor; a read-only empty tag shows nothing', () => {
    const { container, rerender } = editor({ tag: '', canEdit: false });
    expect(container.textContent).toBe('');
    rerender(<MemberTagEditor serverId="S" userId="U" tag="" role={MemberRole.User} canEdit />);
    startEditing('добавить тег');
    expect(input().placeholder).toBe('добавить тег');
  });
});
