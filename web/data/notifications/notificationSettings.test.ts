import { fakeBridge } from '../../platform/testing/fakeBridge';
import { act, renderHook } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import type { Res } from '../../platform/bridge/records';
import { ApiError } from '../api/apiErrors';
import { DEFAULT_NOTIFICATION_SETTING, dmNotificationScopeKey, serverNotificationScopeKey } from './notificationScopes';
import {
  isDmMuted,
  loadNotificationSettings,
  serverNotificationSetting,
  setDmMuted,
  setServerMuted,
  updateNotificationSetting,
  useDmNotificationsOn,
  useServerNotificationsOn,
} from './notificationSettings';
import { useNotificationSettingsStore } from './useNotificationSettingsStore';

const DM = 3;
const store = useNotificationSettingsStore;
const reply = (status: number, body: unknown): Res => ({ status, body: JSON.stringify(body), headers: [] });

interface PendingSave {
  body: Record<string, unknown>;
  answer: (res: Res) => void;
}

// Every PUT waits until the test answers it, so requests can complete in any order.
let saves: PendingSave[];
beforeEach(() => {
  saves = [];
  store.getState().clear();
  fakeBridge.handle('api_fetch', ({ req }) => {
    const { method, body } = req as { method: string; body: string };
    if (method !== 'PUT') throw new Error(`unexpected ${method}`);
    return new Promise<Res>((answer) => saves.push({ body: JSON.parse(body) as Record<string, unknown>, answer }));
  });
});
afterEach(() => fakeBridge.reset());

const saved = (save: PendingSave, flags: object) =>
  save.answer(reply(200, { setting: { scope_type: 'NOTIFICATION_SCOPE_TYPE_DM', scope_id: save.body.scope_id, ...flags } }));
const refused = (save: PendingSave) => save.answer(reply(500, { code: 13, message: 'boom' }));
const entry = (channelId: string) => store.getState().byScope[dmNotificationScopeKey(channelId)];
const settled = (promise: Promise<unknown>) => promise.then(() => 'saved', (error: unknown) => error);

describe('loading', () => {
  it('reads every scope as the default before anything is loaded', () => {
    expect(isDmMuted('31')).toBe(false);
    expect(serverNotificationSetting('3')).toEqual(DEFAULT_NOTIFICATION_SETTING);
  });

  it('stores each setting under its scope key, whether its type comes by name or by number', async () => {
    fakeBridge.handle('api_fetch', () =>
      reply(200, {
        settings: [
          { scope_type: 'NOTIFICATION_SCOPE_TYPE_DM', scope_id: '31', muted: true, desktop: true, sound: true },
          { scope_type: 2, scope_id: 3, sound: true },
          { scope_type: 'SERVER', scope_id: '4', muted: true },
        ],
      }),
    );
    await loadNotificationSettings();
    expect(fakeBridge.callsOf('api_fetch')).toEqual([
      { req: { method: 'GET', path: '/api/v1/notifications/settings', headers: null, body: null, timeout_ms: null } },
    ]);
    expect(store.getState()).toMatchObject({
      loaded: true,
      byScope: {
        '3:31': { muted: true, desktop: true, sound: true },
        '2:3': { muted: false, desktop: false, sound: true },
        '-1:4': { muted: true, desktop: false, sound: false },
      },
    });
    expect(isDmMuted('31')).toBe(true);
  });

  it('loads an empty map from a reply without settings', async () => {
    store.getState().setScope('3:31', { muted: true, desktop: true, sound: true });
    fakeBridge.handle('api_fetch', () => reply(200, {}));
    await loadNotificationSettings();
    expect(store.getState().byScope).toEqual({});
  });
});

describe('changing a scope', () => {
  it('shows the change at once and sends all three flags with the scope type as a number', async () => {
    const change = setServerMuted('3', true);
    expect(serverNotificationSetting('3')).toEqual({ muted: true, desktop: true, sound: true });
    expect(saves.map((save) => save.body)).toEqual([{ scope_type: 2, scope_id: '3', muted: true, desktop: true, sound: true }]);
    saves[0].answer(reply(200, { setting: { scope_type: 2, scope_id: '3', muted: true, desktop: false, sound: true } }));
    await expect(change).resolves.toEqual({ muted: true, desktop: false, sound: true });
    expect(serverNotificationSetting('3')).toEqual({ muted: true, desktop: false, sound: true });
  });

  it('keeps what it sent when the reply has no setting', async () => {
    const change = setDmMuted('31', true);
    saves[0].answer({ status: 204, body: '', headers: [] });
    await expect(change).resolves.toEqual({ muted: true, desktop: true, sound: true });
    expect(entry('31')).toEqual({ muted: true, desktop: true, sound: true });
  });

  it('rolls a refused change back to an explicit default entry and fails the caller', async () => {
    const change = settled(setDmMuted('31', true));
    refused(saves[0]);
    expect(await change).toBeInstanceOf(ApiError);
    expect(entry('31')).toEqual({ muted: false, desktop: true, sound: true });
  });
});

describe('two changes of one scope in flight', () => {
  it('an older refusal does not undo a newer saved change', async () => {
    const first = settled(setDmMuted('31', true));
    const second = settled(setDmMuted('31', false));
    saved(saves[1], { muted: false, desktop: true, sound: true });
    await second;
    refused(saves[0]);
    expect(await first).toBeInstanceOf(ApiError);
    expect(entry('31')).toEqual({ muted: false, desktop: true, sound: true });
  });

  it('an older answer does not overwrite a newer change still in flight, and a newer refusal falls back to the older change', async () => {
    const first = settled(setDmMuted('31', true));
    const second = settled(setDmMuted('31', false));
    saved(saves[0], { muted: true, desktop: true, sound: true });
    expect(await first).toBe('saved');
    expect(entry('31')).toMatchObject({ muted: false });
    refused(saves[1]);
    expect(await second).toBeInstanceOf(ApiError);
    expect(entry('31')).toEqual({ muted: true, desktop: true, sound: true });
  });

  it('after a newer refusal the older change is current again and its answer is written', async () => {
    const first = settled(updateNotificationSetting(DM, '31', { muted: true }));
    const second = settled(updateNotificationSetting(DM, '31', { sound: false }));
    refused(saves[1]);
    await second;
    expect(entry('31')).toEqual({ muted: true, desktop: true, sound: true });
    saved(saves[0], { muted: true, desktop: false, sound: true });
    await first;
    expect(entry('31')).toEqual({ muted: true, desktop: false, sound: true });
  });

  it.each([
    ['the older refusal comes first', [0, 1]],
    ['the newer refusal comes first', [1, 0]],
  ])('when both are refused the scope returns to what the service last confirmed (%s)', async (_case, order) => {
    store.getState().setScope(dmNotificationScopeKey('31'), { muted: false, desktop: false, sound: true });
    const changes = [settled(setDmMuted('31', true)), settled(updateNotificationSetting(DM, '31', { sound: false }))];
    for (const index of order) {
      refused(saves[index]);
      expect(await changes[index]).toBeInstanceOf(ApiError);
    }
    expect(entry('31')).toEqual({ muted: false, desktop: false, sound: true });
  });

  it('a refusal after an older confirmed change returns to that confirmed value', async () => {
    const first = settled(setDmMuted('31', true));
    const second = settled(updateNotificationSetting(DM, '31', { sound: false }));
    const third = settled(updateNotificationSetting(DM, '31', { desktop: false }));
    saved(saves[0], { muted: true, desktop: true, sound: true });
    refused(saves[2]);
    refused(saves[1]);
    await Promise.all([first, second, third]);
    expect(entry('31')).toEqual({ muted: true, desktop: true, sound: true });
  });

  it('a change in flight across a sign-out leaves the emptied store alone', async () => {
    const change = settled(setDmMuted('31', true));
    store.getState().clear();
    refused(saves[0]);
    await change;
    expect(store.getState().byScope).toEqual({});
  });
});

describe('hooks', () => {
  it('answer true without an id and follow the store', () => {
    const dm = renderHook(({ id }: { id?: string }) => useDmNotificationsOn(id), { initialProps: { id: '31' } as { id?: string } });
    const server = renderHook(() => useServerNotificationsOn(null));
    expect(dm.result.current).toBe(true);
    act(() => store.getState().setScope(dmNotificationScopeKey('31'), { muted: true, desktop: true, sound: true }));
    act(() => store.getState().setScope(serverNotificationScopeKey('3'), { muted: true, desktop: true, sound: true }));
    expect(dm.result.current).toBe(false);
    dm.rerender({ id: undefined });
    expect(dm.result.current).toBe(true);
    expect(server.result.current).toBe(true);
  });
});
