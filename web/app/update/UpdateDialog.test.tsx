import { fakeBridge } from '../../platform/testing/fakeBridge';
import { act, cleanup, render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { changeLanguage } from '../../platform/i18n/i18n';
import { UpdateDialog } from './UpdateDialog';

const OFFER = { rid: 4, installedBy: 'app', version: '0.2.38', currentVersion: '0.2.37', date: null, body: '= Что нового\n- Вход **быстрее**', rawJson: {} };
const progress = (payload: Record<string, unknown>) => fakeBridge.deliver('updater:download-progress', { rid: 4, ...payload });

beforeEach(() => {
  vi.spyOn(console, 'error').mockImplementation(() => undefined);
  fakeBridge.handle('plugin:resources|close', () => null);
});

afterEach(() => {
  cleanup();
  vi.restoreAllMocks();
  fakeBridge.reset();
});

describe('UpdateDialog', () => {
  it('asks once with a 30 s limit and says so in a toast when the check fails', async () => {
    fakeBridge.handle('plugin:updater|check', () => {
      throw 'the update check failed: operation timed out';
    });
    render(<UpdateDialog />);
    expect((await screen.findByRole('status')).textContent).toBe('Не удалось проверить обновления. Попробуйте позже.');
    expect(fakeBridge.callsOf('plugin:updater|check')).toEqual([{ timeout: 30_000 }]);
    expect(console.error).toHaveBeenCalledWith('Update check failed', 'the update check failed: operation timed out');
  });

  it('an open toast follows a change of language', async () => {
    fakeBridge.handle('plugin:updater|check', () => {
      throw 'the update check failed: operation timed out';
    });
    render(<UpdateDialog />);
    await screen.findByRole('status');
    try {
      await act(() => changeLanguage('en'));
      expect(screen.getByRole('status').textContent).toBe('Update check failed. Please try again later.');
    } finally {
      await act(() => changeLanguage('ru'));
    }
  });

  it('lets the offer go when the dialog is closed', async () => {
    fakeBridge.handle('plugin:updater|check', () => OFFER);
    render(<UpdateDialog />);
    await userEvent.click(await screen.findByRole('button', { name: 'Закрыть' }));
    expect(screen.queryByText('Обновление 0.2.38')).toBeNull();
    expect(fakeBridge.callsOf('plugin:resources|close')).toEqual([{ rid: 4 }]);
  });

  it('shows the download in the toast, then asks for a restart, and says when the program is still running', async () => {
    fakeBridge.handle('plugin:updater|check', () => OFFER);
    let finishInstall!: () => void;
    fakeBridge.handle('plugin:updater|download_and_install', () => new Promise((done) => (finishInstall = () => done(null))));
    fakeBridge.handle('plugin:process|restart', () => null);
    render(<UpdateDialog />);
    expect(await screen.findByText('Текущая версия: 0.2.37')).toBeTruthy();

    await userEvent.click(screen.getByRole('button', { name: 'Обновить' }));
    expect(screen.queryByText('Обновление 0.2.38')).toBeNull();
    await vi.waitFor(() => expect(fakeBridge.listenerCount('updater:download-progress')).toBe(1));
    progress({ event: 'Started', data: { contentLength: 200 } });
    progress({ event: 'Progress', data: { chunkLength: 50 } });
    expect((await screen.findByRole('progressbar')).getAttribute('aria-valuenow')).toBe('25');
    expect(screen.getByText('Загрузка обновления… 25%')).toBeTruthy();
    progress({ event: 'Progress', data: { chunkLength: 150 } });
    progress({ event: 'Finished' });
    expect(await screen.findByText('Установка обновления…')).toBeTruthy();

    finishInstall();
    expect(await screen.findByText('Не удалось перезапустить приложение. Откройте его заново вручную.')).toBeTruthy();
    expect(fakeBridge.callsOf('plugin:process|restart')).toHaveLength(1);
    expect(fakeBridge.listenerCount('updater:download-progress')).toBe(0);
  });

  it('where the system packages own the app, says the version comes through them and offers no install', async () => {
    fakeBridge.handle('plugin:updater|check', () => ({ ...OFFER, installedBy: 'packageManager' }));
    render(<UpdateDialog />);
    expect(
      await screen.findByText('Версия 0.2.38 придёт через менеджер пакетов системы: обновите Vorn так же, как устанавливали.'),
    ).toBeTruthy();
    expect(screen.getByText('Текущая версия: 0.2.37')).toBeTruthy();
    expect(screen.queryByRole('button', { name: 'Обновить' })).toBeNull();
    expect(fakeBridge.callsOf('plugin:updater|download_and_install')).toEqual([]);
  });

  it('says so when the package cannot be installed', async () => {
    fakeBridge.handle('plugin:updater|check', () => OFFER);
    fakeBridge.handle('plugin:updater|download_and_install', () => {
      throw "the update was refused: the update's signature does not match the downloaded file";
    });
    render(<UpdateDialog />);
    await userEvent.click(await screen.findByRole('button', { name: 'Обновить' }));
    expect(await screen.findByText('Не удалось установить обновление. Попробуйте позже.')).toBeTruthy();
    expect(fakeBridge.callsOf('plugin:process|restart')).toEqual([]);
  });
});
