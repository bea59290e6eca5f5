import { fakeBridge } from '../platform/testing/fakeBridge';
import { act, cleanup, fireEvent, render, screen, type ByRoleMatcher } from '@testing-library/react';
import type { ReactElement } from 'react';
import { createMemoryRouter, RouterProvider } from 'react-router';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { User } from '../data/records/users';
import { useSessionStore } from '../data/session/useSessionStore';
import { changeLanguage, t } from '../platform/i18n/i18n';
import { WindowControls } from '../ui/titlebar/WindowControls';
import { ChangePasswordDialog } from './ChangePasswordDialog';
import { EmailVerificationModal } from './EmailVerificationModal';
import { InterfaceSettings } from './InterfaceSettings';
import { LoginPage } from './LoginPage';
import { NotificationSettingsTab } from './NotificationSettingsTab';
import { PasswordResetPage } from './PasswordResetPage';
import { ProfileSettings } from './ProfileSettings';
import { RegisterPage } from './RegisterPage';
import { press, setInput, settle } from './testing/formDriving';

beforeEach(() => {
  fakeBridge.handle('request_verification_code', () => 'https://auth/verification-1');
  fakeBridge.handle('recovery_init', () => 'https://auth/recovery-1');
  fakeBridge.handle('plugin:window|is_maximized', () => false);
  fakeBridge.handle('plugin:event|listen', () => 1);
  useSessionStore.setState({ me: User.fromJSON({ id: '7', username: 'anna', display_name: 'Anna', email: 'anna@example.com' }) });
});

afterEach(async () => {
  cleanup();
  fakeBridge.reset();
  useSessionStore.setState({ me: null, emailVerified: null });
  await changeLanguage('ru');
});

const page = (path: string, element: ReactElement) => (
  <RouterProvider router={createMemoryRouter([{ path, element }], { initialEntries: [path] })} />
);

async function registrationProfileStep() {
  render(page('/register', <RegisterPage />));
  setInput('email', 'anna@example.com');
  setInput('password', 'correct horse battery');
  setInput('passwordRepeat', 'correct horse battery');
  await press(t('kit.next'));
}

async function recoveryCodeStep() {
  render(page('/password-reset', <PasswordResetPage />));
  setInput('email', 'anna@example.com');
  fireEvent.submit(document.querySelector('[data-testid="recovery-email-form"]')!);
  await settle();
}

// Screen, how to open it, and the name of the field that has the focus once it is open.
const SCREENS: Array<[string, () => Promise<unknown> | unknown, string | null]> = [
  ['sign-in', () => render(page('/login', <LoginPage />)), 'Email'],
  ['registration credentials', () => render(page('/register', <RegisterPage />)), 'Email'],
  ['registration profile', registrationProfileStep, 'display name'],
  ['recovery e-mail', () => render(page('/password-reset', <PasswordResetPage />)), 'Email'],
  ['recovery code', recoveryCodeStep, 'digit 1'],
  ['e-mail code dialog', () => render(<EmailVerificationModal email="anna@example.com" onSuccess={() => {}} />), 'digit 1'],
  ['password change', () => render(<ChangePasswordDialog open email="anna@example.com" onChanged={() => {}} onClose={() => {}} />), 'current password'],
  ['profile settings', () => render(<ProfileSettings />), null],
  ['interface settings', () => render(<InterfaceSettings />), null],
  ['notification settings', () => render(<NotificationSettingsTab />), null],
  ['window buttons', () => render(<WindowControls />), null],
];

const FOCUSED_NAMES: Record<string, Record<string, string>> = {
  ru: { Email: 'Email', 'display name': 'Отображаемое имя', 'digit 1': 'Цифра 1 из 6', 'current password': 'Текущий пароль' },
  en: { Email: 'Email', 'display name': 'Display name', 'digit 1': 'Digit 1 of 6', 'current password': 'Current password' },
};

// A name that is not simply the control's visible words (those are the screen's texts, and
// the language switches name the other language on purpose).
const givenName = (control: HTMLElement, name: string) => name !== control.textContent?.trim();

const ROLES: ByRoleMatcher[] = ['button', 'textbox', 'checkbox', 'switch', 'link', 'combobox', 'slider', 'spinbutton', 'radio', 'tab'];
const controlsNamed = (matches: (name: string, control: Element) => boolean) =>
  ROLES.flatMap((role) => screen.queryAllByRole(role, { name: (name, control) => matches(name.trim(), control) }));

describe.each(['ru', 'en'])('account screens in %s', (language) => {
  beforeEach(async () => {
    await changeLanguage(language as 'ru' | 'en');
    document.documentElement.lang = language;
  });

  it.each(SCREENS)('%s: every control has a name in the interface language, every label names its field', async (_screen, open, focused) => {
    await open();
    await settle();
    expect(controlsNamed(() => true).length).toBeGreaterThan(0);
    expect(controlsNamed((name) => name === '').map((control) => control.outerHTML)).toEqual([]);
    if (language === 'en') {
      const russian = controlsNamed((name, control) => /[а-яё]/i.test(name) && givenName(control as HTMLElement, name));
      expect(russian.map((control) => control.outerHTML)).toEqual([]);
    }
    // Password and file inputs have no role of their own.
    for (const input of document.body.querySelectorAll<HTMLInputElement>('input[type="password"], input[type="file"]')) {
      const name = input.getAttribute('aria-label') ?? [...(input.labels ?? [])].map((label) => label.textContent).join('');
      expect(name.trim(), input.outerHTML).not.toBe('');
    }
    for (const label of document.body.querySelectorAll('label')) {
      expect(label.control, label.outerHTML).not.toBeNull();
    }
    if (focused !== null) {
      await act(async () => new Promise((resolve) => setTimeout(resolve, 0)));
      expect(screen.getAllByLabelText(FOCUSED_NAMES[language][focused])).toContain(document.activeElement);
    }
  });
});
