import { fakeBridge } from '../platform/testing/fakeBridge';
import { act, cleanup, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { User } from '../data/records/users';
import { useSessionStore } from '../data/session/useSessionStore';
import { ProfileSettings } from './ProfileSettings';

const anna = User.fromJSON({ id: '7', username: 'anna', display_name: 'Anna', email: 'anna@example.com' });

beforeEach(() => {
  vi.useFakeTimers();
  useSessionStore.setState({ me: anna });
});

afterEach(() => {
  cleanup();
  fakeBridge.reset();
  vi.useRealTimers();
  useSessionStore.setState({ me: null });
});

const answerPatch = (status: number, body: unknown) =>
  fakeBridge.handle('api_fetch', () => ({ status, body: JSON.stringify(body), headers: [] }));

const nameField = () => document.querySelector<HTMLInputElement>('input[name="displayName"]')!;
const type = (value: string) => fireEvent.change(nameField(), { target: { value } });
const wait = (ms: number) => act(async () => vi.advanceTimersByTime(ms));

describe('profile display name', () => {
  it('sends one change after typing pauses, then says it was saved a second after the reply', async () => {
    answerPatch(200, { id: '7', username: 'anna', display_name: 'Anna Li' });
    render(<ProfileSettings />);
    for (const prefix of ['Anna ', 'Anna L', 'Anna Li']) {
      type(prefix);
      await wait(200);
    }
    expect(fakeBridge.callsOf('api_fetch')).toEqual([]);
    await wait(300);
    expect(fakeBridge.callsOf('api_fetch')).toEqual([
      {
        req: {
          method: 'PATCH',
          path: '/api/users/@me',
          headers: [['Content-Type', 'application/json']],
          body: '{"display_name":"Anna Li"}',
          timeout_ms: null,
        },
      },
    ]);
    expect(useSessionStore.getState().me?.displayName).toBe('Anna Li');
    await wait(999);
    expect(screen.queryByText('Имя сохранено')).toBeNull();
    await wait(1);
    expect(screen.getByText('Имя сохранено')).toBeTruthy();
  });

  it.each([
    ['too short', 'Ann', 'Минимум 4 символа'],
    ['with a forbidden character', 'Anna!', 'Допустимы буквы, цифры, пробел, «_» и «.»'],
  ])('shows a name %s and sends nothing, not even the valid name typed before it', async (_case, name, message) => {
    render(<ProfileSettings />);
    type('Anna Li');
    type(name);
    await wait(2000);
    expect(screen.getByRole('alert').textContent).toBe(message);
    expect(fakeBridge.callsOf('api_fetch')).toEqual([]);
  });

  it('treats a reply carrying a message as a failure, even with a success status, and keeps its words for the log', async () => {
    answerPatch(200, { message: 'display name is taken' });
    const logged = vi.spyOn(console, 'error').mockImplementation(() => {});
    render(<ProfileSettings />);
    type('Anna Li');
    await wait(500);
    expect(screen.getByRole('alert').textContent).toBe('Ошибка сохранения');
    expect(logged.mock.calls.flat()).toContain('display name is taken');
    logged.mockRestore();
    expect(nameField().value).toBe('Anna Li');
    expect(useSessionStore.getState().me?.displayName).toBe('Anna');
  });

  it('shows a failed request as a failed save', async () => {
    answerPatch(400, { code: 3, message: 'display_name must be 4 to 32 characters long', details: [] });
    render(<ProfileSettings />);
    type('Anna Li');
    await wait(500);
    expect(screen.getByRole('alert').textContent).toBe('Ошибка сохранения');
  });
});
