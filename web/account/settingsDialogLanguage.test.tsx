import { act, cleanup, render, screen } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { User } from '../data/records/users';
import { useSessionStore } from '../data/session/useSessionStore';
import { changeLanguage } from '../platform/i18n/i18n';
import { SettingsModalHost } from '../ui/modal/SettingsModalHost';
import { useSettingsModalStore } from '../ui/modal/settingsModalStore';
import { openSettingsDialog } from './settingsModalOptions';

beforeEach(() => {
  useSessionStore.setState({ me: User.fromJSON({ id: '7', username: 'anna', display_name: 'Anna', email: 'anna@example.com' }) });
});

afterEach(async () => {
  cleanup();
  act(() => useSettingsModalStore.getState().hide());
  useSessionStore.setState({ me: null });
  await changeLanguage('ru');
});

describe('the open settings dialog', () => {
  it('follows a language change: its title, tabs, close button and footer', async () => {
    render(<SettingsModalHost />);
    act(() => openSettingsDialog());
    expect(screen.getByRole('button', { name: 'Закрыть' })).toBeTruthy();
    expect(screen.getByRole('tab', { name: 'Интерфейс' })).toBeTruthy();
    expect(screen.getByText(/^версия /)).toBeTruthy();

    await act(() => changeLanguage('en'));
    expect(screen.getByRole('button', { name: 'Close' })).toBeTruthy();
    expect(screen.getByRole('tab', { name: 'Interface' })).toBeTruthy();
    expect(screen.getByText(/^version /)).toBeTruthy();
    expect(screen.getByRole('button', { name: 'Sign out' })).toBeTruthy();
  });
});
