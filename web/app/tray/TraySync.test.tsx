import { fakeBridge } from '../../platform/testing/fakeBridge';
import { act, cleanup, render } from '@testing-library/react';
import { afterEach, expect, it, vi } from 'vitest';
import { User } from '../../data/records/users';
import { useSessionStore } from '../../data/session/useSessionStore';
import { useSettingsModalStore } from '../../ui/modal/settingsModalStore';
import { CONNECTION_STATE_CHANGED, VoiceRoomContext, type VoiceRoom } from '../../data/voiceRoom';
import { useUserSettingsStore } from '../../platform/settings/useUserSettingsStore';
import { TraySync } from './TraySync';

/** A room whose connection the test sets. */
class FakeRoom implements VoiceRoom {
  state = 'disconnected';
  private listeners = new Set<() => void>();
  on(_event: typeof CONNECTION_STATE_CHANGED, listener: () => void) {
    this.listeners.add(listener);
  }
  off(_event: typeof CONNECTION_STATE_CHANGED, listener: () => void) {
    this.listeners.delete(listener);
  }
  async disconnect() {
    this.become('disconnected');
  }
  become(state: string) {
    this.state = state;
    act(() => this.listeners.forEach((listener) => listener()));
  }
}

afterEach(() => {
  cleanup();
  useSettingsModalStore.getState().hide();
  useSessionStore.getState().setMe(null);
  useUserSettingsStore.getState().reset();
  fakeBridge.reset();
});

const icons = () => fakeBridge.callsOf('set_tray_icon').map(({ icon }) => icon);

it('shows the voice state in the tray icon; a refused change is ignored', async () => {
  fakeBridge.handle('set_tray_icon', ({ icon }) => {
    if (icon === 'mic-off') throw 'tray icon refused';
    return null;
  });
  const room = new FakeRoom();
  render(
    <VoiceRoomContext.Provider value={room}>
      <TraySync />
    </VoiceRoomContext.Provider>,
  );
  room.become('connecting');
  room.become('connected');
  act(() => useUserSettingsStore.getState().setLivekitMicrophoneEnabled(false));
  act(() => useUserSettingsStore.getState().setLivekitMicrophoneEnabled(true));
  room.become('disconnected');
  await vi.waitFor(() => expect(icons()).toEqual(['default', 'mic-on', 'mic-off', 'mic-on', 'default']));
});

const signIn = () => useSessionStore.getState().setMe(User.fromJSON({ id: '7', username: 'anna' }));

it('opens the general settings, once, however often the tray asks', async () => {
  fakeBridge.handle('set_tray_icon', () => null);
  signIn();
  render(<TraySync />);
  await vi.waitFor(() => expect(fakeBridge.listenerCount('tray:open-settings')).toBe(1));
  act(() => {
    fakeBridge.deliver('tray:open-settings', null);
    fakeBridge.deliver('tray:open-settings', null);
  });
  await vi.waitFor(() => {
    const { open, options } = useSettingsModalStore.getState();
    expect([open, options?.defaultActiveId]).toEqual([true, 'profile']);
    expect(render(<>{options?.title}</>).container.textContent).toBe('Общие настройки');
  }, { timeout: 10_000 }); // the dialog's modules load on first use

  cleanup();
  await vi.waitFor(() => expect(fakeBridge.listenerCount('tray:open-settings')).toBe(0));
});

it('opens no settings for a guest page, neither then nor after the next sign-in', async () => {
  fakeBridge.handle('set_tray_icon', () => null);
  render(<TraySync />);
  await vi.waitFor(() => expect(fakeBridge.listenerCount('tray:open-settings')).toBe(1));
  act(() => fakeBridge.deliver('tray:open-settings', null));
  // The dialog's modules would have loaded by the time the signed-in case opens it.
  await import('../../account/settingsModalOptions');
  act(signIn);
  expect(useSettingsModalStore.getState().open).toBe(false);
});
