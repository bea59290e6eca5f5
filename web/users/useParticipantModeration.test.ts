import { act, renderHook } from '@testing-library/react';
import { MemoryRouter } from 'react-router';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { holdApi, settle } from '../servers/testing/heldApi';
import { changeLanguage } from '../platform/i18n/i18n';
import { fakeBridge } from '../platform/testing/fakeBridge';
import { useConfirmDialogStore } from '../ui/modal';
import { useParticipantModeration } from './useParticipantModeration';
import { useVoiceMoveSupportStore } from './voiceMoveSupport';

const MUTE = '/api/v1/servers/S/members/U/voice-muted';
const MOVE = '/api/v1/servers/S/members/U/voice/move';
let api: ReturnType<typeof holdApi>;

beforeEach(() => {
  api = holdApi();
  vi.spyOn(console, 'error').mockImplementation(() => undefined);
  useVoiceMoveSupportStore.setState({ unsupported: false });
});
afterEach(() => {
  fakeBridge.reset();
  vi.restoreAllMocks();
});

const answer = async (path: string, status: number, body?: unknown) =>
  act(async () => {
    api.take(path).answer(status, body);
    await settle();
  });

describe('participant moderation', () => {
  it('shows why a conversation cannot be opened with someone who blocked the viewer', async () => {
    await changeLanguage('ru');
    const { result } = renderHook(() => useParticipantModeration('S', { id: 'U', username: 'u' }), { wrapper: MemoryRouter });
    act(() => result.current.onSendMessage());
    await answer('/api/v1/users/@me/channels/dm', 403, { code: 7, message: 'blocked' });
    expect(result.current.toast?.message).toBe('К сожалению, пользователь ограничил отправку сообщений');
  });

  it('asks again after UNAVAILABLE and sends the same mute once per "Повторить"', async () => {
    const { result } = renderHook(() => useParticipantModeration('S', { id: 'U' }), { wrapper: MemoryRouter });
    act(() => result.current.onMuteForAll());
    await answer(MUTE, 503, { code: 14, message: 'down' });
    expect(useConfirmDialogStore.getState().options?.title).toBe('Голосовой сервис недоступен');
    act(() => useConfirmDialogStore.getState().hide(true));
    await act(settle);
    expect(JSON.parse(api.take(MUTE).body!)).toEqual({ muted: true });
    expect(result.current.toast).toBeNull();
  });

  it('hides the move for good after UNIMPLEMENTED and then refuses locally', async () => {
    const { result } = renderHook(() => useParticipantModeration('S', { id: 'U' }), { wrapper: MemoryRouter });
    act(() => result.current.onMoveTo('7'));
    await answer(MOVE, 501, { code: 12, message: 'no' });
    expect(result.current.moveUnsupported).toBe(true);
    expect(result.current.toast?.message).toBe('Перенос участников пока недоступен на этом голосовом сервере');
    act(() => result.current.onMoveTo('7'));
    expect(api.held).toHaveLength(0);
  });

  it('bans only after the confirmation, once while the request runs, and shows a refusal', async () => {
    const { result } = renderHook(() => useParticipantModeration('S', { id: 'U' }), { wrapper: MemoryRouter });
    act(() => result.current.requestBan());
    expect(api.held).toHaveLength(0);
    act(() => result.current.confirmBan());
    act(() => result.current.confirmBan());
    act(() => result.current.cancelBan());
    expect(result.current.banRequested).toBe(true);
    await answer('/api/v1/servers/S/bans/U', 403, { code: 7, message: 'you may not ban this member' });
    expect(api.held).toHaveLength(0);
    expect(result.current.banRequested).toBe(false);
    expect(result.current.toast?.message).toBe('you may not ban this member');
  });

  it('shows the refusal of a mute, and refuses server actions without a server', async () => {
    const { result } = renderHook(() => useParticipantModeration('S', { id: 'U' }), { wrapper: MemoryRouter });
    act(() => result.current.onMuteForAll());
    await answer(MUTE, 403, { code: 7, message: 'not allowed to mute this member' });
    expect(result.current.toast?.message).toBe('Недостаточно прав, чтобы заглушить этого участника');

    const serverless = renderHook(() => useParticipantModeration(undefined, { id: 'U' }), { wrapper: MemoryRouter });
    act(() => serverless.result.current.onMoveTo('7'));
    expect(serverless.result.current.toast?.message).toBe('Действие доступно только на сервере');
    expect(api.held).toHaveLength(0);
  });
});
