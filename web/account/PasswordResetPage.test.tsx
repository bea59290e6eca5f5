import { fakeBridge } from '../platform/testing/fakeBridge';
import { act, cleanup, render, screen } from '@testing-library/react';
import { createMemoryRouter, RouterProvider } from 'react-router';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { useConfirmDialogStore } from '../ui/modal/confirmDialogStore';
import { PASSWORD_CHANGED_NOTICE } from './navigationState';
import { PasswordResetPage } from './PasswordResetPage';
import { input, press, setInput, settle, typeCode, typedCode } from './testing/formDriving';

beforeEach(() => {
  fakeBridge.handle('recovery_init', () => 'https://auth/recovery-1');
  fakeBridge.handle('logout', () => true);
});

afterEach(() => {
  cleanup();
  fakeBridge.reset();
  act(() => useConfirmDialogStore.getState().hide(false));
  vi.useRealTimers();
});


async function openAtCodeStep() {
  const router = createMemoryRouter(
    [
      { path: '/password-reset', element: <PasswordResetPage /> },
      { path: '/login', element: <p>sign-in</p> },
    ],
    { initialEntries: [{ pathname: '/password-reset', state: { email: 'anna@example.com' } }] },
  );
  render(<RouterProvider router={router} />);
  expect(input('email').value).toBe('anna@example.com');
  await press('Отправить');
  return router;
}

describe('password recovery', () => {
  it.each([
    ['a wrong code', 'The recovery code is invalid or has already been used.', 'Неверный код'],
    ['an exhausted flow', 'recovery_flow_unavailable', 'Превышено число попыток. Запросите новый код'],
  ])('shows %s under the emptied cells', async (_case, answer, message) => {
    fakeBridge.handle('recovery_submit_code', () => {
      throw answer;
    });
    await openAtCodeStep();
    typeCode('000123');
    await settle();
    expect(fakeBridge.callsOf('recovery_submit_code')).toEqual([{ flowAction: 'https://auth/recovery-1', code: '000123' }]);
    expect(screen.getByRole('alert').textContent).toBe(message);
    expect(typedCode()).toBe('');
  });

  it('saves the new password on the settings flow, signs out and opens the sign-in page with the notice', async () => {
    vi.useFakeTimers();
    fakeBridge.handle('recovery_submit_code', () => 'https://auth/settings-1');
    fakeBridge.handle('settings_set_password', () => true);
    const router = await openAtCodeStep();
    typeCode('123456');
    await settle();
    await act(async () => vi.advanceTimersByTime(600));
    setInput('password', 'ANNA@example.com ');
    setInput('passwordRepeat', 'ANNA@example.com ');
    await press('Сохранить');
    expect(screen.getByRole('alert').textContent).toBe('Пароль слишком похож на email: он не должен повторять адрес почты или большую его часть');
    setInput('password', 'a new password');
    setInput('passwordRepeat', 'a new password');
    await press('Сохранить');
    expect(fakeBridge.callsOf('settings_set_password')).toEqual([{ flowAction: 'https://auth/settings-1', password: 'a new password' }]);
    expect(fakeBridge.callsOf('logout')).toEqual([{}]);
    expect(router.state.location).toMatchObject({ pathname: '/login', state: { email: 'anna@example.com', notice: PASSWORD_CHANGED_NOTICE } });
  });
});
