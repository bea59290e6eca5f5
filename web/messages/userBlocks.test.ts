import { act, renderHook } from '@testing-library/react';
import { beforeEach, describe, expect, it, vi } from 'vitest';

vi.mock('../data/api/apiRequest', () => ({ apiRequest: vi.fn() }));

const { apiRequest } = await import('../data/api/apiRequest');
const { ApiError, NetworkError, useBlocksStore } = await import('../data');
const { i18n } = await import('../platform/i18n/i18n');
const { useConfirmDialogStore } = await import('../ui/modal');
const { blockErrorText, isUserBlocked, loadBlocks, useBlockToggle } = await import('./userBlocks');

const ALICE = { id: '1', username: 'alice', displayName: 'Алиса' };
const ru = () => i18n.getFixedT('ru');

beforeEach(() => {
  vi.mocked(apiRequest).mockReset().mockResolvedValue({});
  useBlocksStore.getState().clear();
  vi.spyOn(console, 'error').mockImplementation(() => {});
});

describe('block texts', () => {
  it.each([
    [429, true, 'Достигнут лимит блокировок — 1000 пользователей'],
    [404, true, 'Пользователь не найден'],
    [400, true, 'Этого пользователя нельзя заблокировать'],
    [500, true, 'Не удалось заблокировать пользователя'],
    [undefined, false, 'Не удалось разблокировать пользователя'],
  ])('status %s', (status, blocking, text) => {
    const error = status === undefined ? new NetworkError('connection refused') : new ApiError(status, '{}');
    expect(blockErrorText(ru(), error, blocking)).toBe(text);
  });
});

describe('blocking', () => {
  it('loads the list without entries that name no user; an empty id is never blocked', async () => {
    vi.mocked(apiRequest).mockResolvedValue({ blocks: [{ user: { id: '2', username: 'bob' }, created_at: '12' }, { created_at: '13' }] });
    await loadBlocks();
    expect(useBlocksStore.getState()).toMatchObject({ order: ['2'], loaded: true, byId: { 2: { username: 'bob', blockedAt: 12 } } });
    expect([isUserBlocked('2'), isUserBlocked('')]).toEqual([true, false]);
  });

  it('asks before blocking and sends nothing when cancelled; unblocks at once; shows the refusal', async () => {
    await i18n.changeLanguage('ru');
    const { result } = renderHook(() => useBlockToggle(ALICE));
    let done = act(() => result.current.toggle());
    await vi.waitFor(() => expect(useConfirmDialogStore.getState().open).toBe(true));
    expect(useConfirmDialogStore.getState().options?.description).toBe('Алиса не сможет писать вам, а вы — ему. История диалога сохранится.');
    act(() => useConfirmDialogStore.getState().hide(false));
    await done;
    expect(apiRequest).not.toHaveBeenCalled();

    vi.mocked(apiRequest).mockRejectedValueOnce(new ApiError(429, '{}'));
    done = act(() => result.current.toggle());
    await vi.waitFor(() => expect(useConfirmDialogStore.getState().open).toBe(true));
    act(() => useConfirmDialogStore.getState().hide(true));
    await done;
    expect(result.current).toMatchObject({ blocked: false, error: 'Достигнут лимит блокировок — 1000 пользователей' });

    done = act(() => result.current.toggle());
    await vi.waitFor(() => expect(useConfirmDialogStore.getState().open).toBe(true));
    act(() => useConfirmDialogStore.getState().hide(true));
    await done;
    expect(result.current).toMatchObject({ blocked: true, error: null });

    await act(() => result.current.toggle());
    expect(vi.mocked(apiRequest).mock.calls.at(-1)?.[0]).toEqual({ method: 'DELETE', path: '/api/users/@me/blocks/1' });
    expect(result.current.blocked).toBe(false);
  });
});
