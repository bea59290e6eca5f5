import { fakeBridge } from '../platform/testing/fakeBridge';
import { act, cleanup, fireEvent, render, screen } from '@testing-library/react';
import { createMemoryRouter, RouterProvider } from 'react-router';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { useSessionStore } from '../data/session/useSessionStore';
import { useConfirmDialogStore } from '../ui/modal/confirmDialogStore';
import { RegisterPage } from './RegisterPage';
import { input, press, setInput, settle } from './testing/formDriving';

beforeEach(() => {
  fakeBridge.handle('api_fetch', () => ({ status: 200, body: '{"id":"7","username":"anna","email":"anna@example.com"}', headers: [] }));
  fakeBridge.handle('whoami', () => ({ identity_id: 'i', active: true, email_verified: false }));
  fakeBridge.handle('request_verification_code', () => 'https://auth/verification-2');
});

afterEach(() => {
  cleanup();
  fakeBridge.reset();
  act(() => useConfirmDialogStore.getState().hide(false));
  useSessionStore.setState({ me: null, emailVerified: null });
});

const heading = () => screen.getByRole('heading').textContent;

function openRegistration() {
  render(<RouterProvider router={createMemoryRouter([{ path: '/register', element: <RegisterPage /> }], { initialEntries: ['/register'] })} />);
}

async function fillCredentials() {
  openRegistration();
  setInput('email', 'anna@example.com');
  setInput('password', 'long enough');
  setInput('passwordRepeat', 'long enough');
  await press('Далее');
}

async function fillAccount() {
  await fillCredentials();
  setInput('display_name', 'Anna Li');
  setInput('birthday', '2000-02-29');
  fireEvent.click(input('consentPrivacy'));
  fireEvent.click(input('consentTerms'));
  await press('Зарегистрироваться');
}

describe('registration', () => {
  it('keeps the credentials step while the repeat differs', async () => {
    openRegistration();
    setInput('email', 'anna@example.com');
    setInput('password', 'long enough');
    setInput('passwordRepeat', 'long enougH');
    await press('Далее');
    expect(screen.getByRole('alert').textContent).toBe('Пароли не совпадают');
    expect(input('passwordRepeat')).toBeTruthy();
  });

  it('refuses a birth date in the future or not in the calendar as the field is left, and takes it typed as the interface writes it', async () => {
    await fillCredentials();
    for (const [typed, error] of [
      ['01012030', 'Дата рождения не может быть в будущем'],
      ['30.02.1999', 'Такой даты нет в календаре'],
      ['31.12.1899', 'Проверьте год рождения'],
      ['12.04.1999', undefined],
    ] as const) {
      act(() => input('birthday').focus());
      setInput('birthday', typed);
      act(() => input('display_name').focus());
      await settle();
      expect(screen.queryByRole('alert')?.textContent).toBe(error);
    }
  });

  it('sends the account without the mailing consent and checks the code on the flow it answered', async () => {
    fakeBridge.handle('register', () => 'https://auth/verification-1');
    await fillAccount();
    expect(fakeBridge.callsOf('register')).toEqual([
      { args: { email: 'anna@example.com', display_name: 'Anna Li', birthday: '2000-02-29', password: 'long enough' } },
    ]);
    expect(heading()).toBe('Подтвердите электронную почту');
    expect(fakeBridge.callsOf('request_verification_code')).toEqual([]);
  });

  it('asks for a code itself when registration answered no flow', async () => {
    fakeBridge.handle('register', () => null);
    await fillAccount();
    expect(fakeBridge.callsOf('request_verification_code')).toEqual([{ email: 'anna@example.com' }]);
  });

  it('goes back to the credentials with a taken address marked on its field and in the dialog', async () => {
    fakeBridge.handle('register', () => {
      throw 'An account with the same identifier (email, phone, username, ...) exists already.';
    });
    await fillAccount();
    expect(useConfirmDialogStore.getState().options?.description).toBe('Аккаунт с таким email уже существует');
    expect(input('email').value).toBe('anna@example.com');
    expect(screen.getByRole('alert').textContent).toBe('Аккаунт с таким email уже существует');
  });
});
