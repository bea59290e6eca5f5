import { fakeBridge } from '../../platform/testing/fakeBridge';
import { cleanup, render } from '@testing-library/react';
import { afterEach, expect, it, vi } from 'vitest';
import { FakeStoreFacility } from '../../platform/testing/fakeStoreFacility';
import { FakeWindowFacility } from '../../platform/testing/fakeWindowFacility';
import { startUserSettingsHydration, useUserSettingsStore } from '../../platform/settings/useUserSettingsStore';
import { WindowPanelSync } from './WindowPanelSync';

afterEach(() => {
  cleanup();
  useUserSettingsStore.getState().reset();
  fakeBridge.reset();
});

it('drops the wish for the right panel of a user signing in at 800 px, and sets the narrow minimum', async () => {
  const store = new FakeStoreFacility();
  store.install();
  store.seed('user-settings.json', { user_settings_7: { ui: { rightPanelVisible: true } } });
  const win = new FakeWindowFacility();
  win.install();
  win.inner = { width: 800, height: 700 };
  win.layOutPage();

  render(<WindowPanelSync />);
  await startUserSettingsHydration('7');

  const state = useUserSettingsStore.getState();
  expect([state.settings.ui.rightPanelVisible, state.rightPanelRendered]).toEqual([false, false]);
  await vi.waitFor(() => expect(win.minSize).toEqual({ width: 527, height: 640 }));
  await vi.waitFor(() => expect(store.files.get('user-settings.json')?.user_settings_7).toMatchObject({ ui: { rightPanelVisible: false } }));
  expect(win.inner.width).toBe(800);
});
