import { fakeBridge } from '../platform/testing/fakeBridge';
import { act, cleanup, fireEvent, render, screen } from '@testing-library/react';
import { createMemoryRouter, RouterProvider } from 'react-router';
import { afterEach, describe, expect, it } from 'vitest';
import { useSessionStore } from '../data/session/useSessionStore';
import { useConfirmDialogStore } from '../ui/modal/confirmDialogStore';
import { LoginPage } from './LoginPage';
import { PASSWORD_CHANGED_NOTICE } from './navigationState';
import { input, press, setInput, settle } from './testing/formDriving';

afterEach(() => {
  cleanup();
  fakeBridge.reset();
  act(() => useConfirmDialogStore.getState().hide(false));
  useSessionStore.setState({ me: null, emailVerified: null });
});


function openLogin(state?: unknown) {
  const router = createMemoryRouter(
    [
      { path: '/login', element: <LoginPage /> },
      { path: '/', element: <p>signed in</p> },
      { path: '/password-reset', element: <p>recovery</p> },
    ],
    { initialEntries: [{ pathname: '/login', state }] },
  );
  render(<RouterProvider router={router} />);
  return router;
}

function fill(email: string, password: string) {
  setInput('email', email);
  setInput('password', password);
}

const submit = () => press('Войти');

describe('LoginPage', () => {
  it('shows a short password under its field and calls nothing', async () => {
    openLogin();
    fill('anna@example.com', '1234567');
    await submit();
    expect(screen.getByRole('alert').textContent).toBe('Минимум 8 символов');
    expect(fakeBridge.callsOf('login')).toEqual([]);
  });

  it('shows a refused sign-in in the error dialog, keeping the fields', async () => {
    fakeBridge.handle('login', () => {
      throw 'The provided credentials are invalid, check for spelling mistakes.';
    });
    const router = openLogin();
    fill('anna@example.com', 'wrong password');
    await submit();
    expect(fakeBridge.callsOf('login')).toEqual([{ email: 'anna@example.com', password: 'wrong password' }]);
    expect(useConfirmDialogStore.getState().options).toMatchObject({ title: 'Ошибка', description: 'Неверный email или пароль' });
    expect(router.state.location.pathname).toBe('/login');
    expect(input('password').value).toBe('wrong password');
  });

  it('loads the user after signing in and replaces the page with the application', async () => {
    fakeBridge.handle('login', () => true);
    fakeBridge.handle('api_fetch', () => ({ status: 200, body: '{"id":"7","username":"anna"}', headers: [] }));
    fakeBridge.handle('whoami', () => ({ identity_id: 'i', active: true, email_verified: true }));
    const router = openLogin();
    fill('anna@example.com', 'right password');
    await submit();
    expect(useSessionStore.getState().me?.username).toBe('anna');
    expect(router.state.location.pathname).toBe('/');
    expect(router.state.historyAction).toBe('REPLACE');
  });

  it.each([
    ['a valid address', 'anna@example.com ', { email: 'anna@example.com' }],
    ['an invalid address', 'anna@example', null],
  ])('takes %s to the recovery page only when it looks like one', async (_case, email, state) => {
    const router = openLogin();
    fill(email, '');
    fireEvent.click(screen.getByRole('link', { name: 'Забыли пароль?' }));
    await settle();
    expect(router.state.location.pathname).toBe('/password-reset');
    expect(router.state.location.state).toEqual(state);
  });

  it('tells once that the password was changed, with the address filled in', async () => {
    const router = openLogin({ email: 'anna@example.com', notice: PASSWORD_CHANGED_NOTICE });
    await settle();
    expect(useConfirmDialogStore.getState().options).toMatchObject({ title: 'Пароль изменён', showCancel: false });
    expect(router.state.location.state).toBeNull();
    expect(input('email').value).toBe('anna@example.com');
  });
});
