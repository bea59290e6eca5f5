import { fakeBridge } from '../testing/fakeBridge';
import { afterEach, describe, expect, it } from 'vitest';
import { BridgeUnavailableError, commands, NOT_AUTHENTICATED } from './bindings';
import { listenWhileMounted } from './listenWhileMounted';
import { isDesktopOs, isInDesktopShell, osPlatform, osType } from './platform';
import type { Req } from './records';

afterEach(() => fakeBridge.reset());

const settled = () => new Promise((resolve) => setTimeout(resolve, 0));

const req: Req = { method: 'POST', path: '/api/v1/x', headers: [['x-a', '1']], body: '{}', timeout_ms: 500 };
const registration = { email: 'a@b.c', display_name: 'A', birthday: '2000-01-31', password: 'secret123' };

describe('commands', () => {
  it.each([
    ['register', () => commands.register(registration), 'register', { args: registration }],
    ['login', () => commands.login('a@b.c', 'pw'), 'login', { email: 'a@b.c', password: 'pw' }],
    ['logout', () => commands.logout(), 'logout', {}],
    ['whoami', () => commands.whoami(), 'whoami', {}],
    ['hasSessionToken', () => commands.hasSessionToken(), 'has_session_token', {}],
    ['requestVerificationCode', () => commands.requestVerificationCode('a@b.c'), 'request_verification_code', { email: 'a@b.c' }],
    ['verifyEmail', () => commands.verifyEmail('https://f', '123456'), 'verify_email', { flowAction: 'https://f', code: '123456' }],
    ['recoveryInit', () => commands.recoveryInit('a@b.c'), 'recovery_init', { email: 'a@b.c' }],
    ['recoverySubmitCode', () => commands.recoverySubmitCode('https://f', '1'), 'recovery_submit_code', { flowAction: 'https://f', code: '1' }],
    ['settingsSetPassword', () => commands.settingsSetPassword('https://f', 'pw'), 'settings_set_password', { flowAction: 'https://f', password: 'pw' }],
    ['confirmCurrentPassword', () => commands.confirmCurrentPassword('pw'), 'confirm_current_password', { password: 'pw' }],
    ['changePassword', () => commands.changePassword('pw'), 'change_password', { password: 'pw' }],
    ['apiFetch', () => commands.apiFetch(req), 'api_fetch', { req }],
  ])('%s sends its command with exactly its keys and answers ok', async (_name, call, command, args) => {
    fakeBridge.handle(command, () => ({ echoed: command }));
    await expect(call()).resolves.toEqual({ status: 'ok', data: { echoed: command } });
    expect(fakeBridge.calls).toEqual([{ command, args }]);
  });

  it('turns the back end error string into an error result', async () => {
    fakeBridge.handle('whoami', () => {
      throw NOT_AUTHENTICATED;
    });
    await expect(commands.whoami()).resolves.toEqual({ status: 'error', error: 'not_authenticated' });
  });

  it('passes a failure of the bridge itself on unchanged', async () => {
    const failure = new TypeError('cannot send');
    fakeBridge.handle('logout', () => {
      throw failure;
    });
    await expect(commands.logout()).rejects.toBe(failure);
  });

  it('throws outside the shell instead of answering an error', async () => {
    const bridge = window.__VORN__;
    delete window.__VORN__;
    try {
      await expect(commands.whoami()).rejects.toBeInstanceOf(BridgeUnavailableError);
    } finally {
      window.__VORN__ = bridge;
    }
  });
});

describe('listenWhileMounted', () => {
  it('removes a registration that completes after the cleanup', async () => {
    const cleanup = listenWhileMounted('tray:open-settings', () => undefined);
    expect(fakeBridge.listenerCount('tray:open-settings')).toBe(1);
    cleanup();
    await settled();
    expect(fakeBridge.listenerCount('tray:open-settings')).toBe(0);
  });

  it('delivers events until the cleanup', async () => {
    const payloads: unknown[] = [];
    const cleanup = listenWhileMounted('dm:notification-clicked', (event) => payloads.push(event.payload));
    await settled();
    fakeBridge.deliver('dm:notification-clicked', '15');
    cleanup();
    fakeBridge.deliver('dm:notification-clicked', '16');
    expect(payloads).toEqual(['15']);
  });
});

it('reads the platform from the shell', () => {
  expect({ isInDesktopShell, osType, osPlatform, isDesktopOs }).toEqual({
    isInDesktopShell: true,
    osType: 'linux',
    osPlatform: 'linux',
    isDesktopOs: true,
  });
});
