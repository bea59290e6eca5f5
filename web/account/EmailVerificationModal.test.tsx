import { fakeBridge } from '../platform/testing/fakeBridge';
import { act, cleanup, render, screen } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { EmailVerificationModal } from './EmailVerificationModal';
import { press, settle, typeCode, typedCode } from './testing/formDriving';

afterEach(() => {
  cleanup();
  fakeBridge.reset();
  vi.useRealTimers();
});


async function openDialog(verify: (args: Record<string, unknown>) => unknown) {
  fakeBridge.handle('request_verification_code', () => 'https://auth/flow-1');
  fakeBridge.handle('verify_email', verify);
  const onSuccess = vi.fn();
  render(<EmailVerificationModal email="anna@example.com" onSuccess={onSuccess} />);
  await settle();
  return onSuccess;
}

describe('EmailVerificationModal', () => {
  it('asks for a code on opening and submits a complete code with its leading zero, then succeeds after the pause', async () => {
    vi.useFakeTimers();
    const onSuccess = await openDialog(() => true);
    expect(fakeBridge.callsOf('request_verification_code')).toEqual([{ email: 'anna@example.com' }]);
    expect(screen.getByTestId('verification-code').textContent).toContain('Отправить новый код можно через 2:00.');

    typeCode('012345');
    await settle();
    expect(fakeBridge.callsOf('verify_email')).toEqual([{ flowAction: 'https://auth/flow-1', code: '012345' }]);
    expect(onSuccess).not.toHaveBeenCalled();
    await act(async () => vi.advanceTimersByTime(600));
    expect(onSuccess).toHaveBeenCalledTimes(1);
  });

  it.each([
    ['an exhausted flow', 'verification_flow_unavailable', 'Превышено число попыток. Запросите новый код.'],
    ['a wrong code', 'The verification code is invalid or has already been used.', 'Неверный код подтверждения'],
    ['a failure of the bridge itself', new TypeError('channel closed'), 'Неверный код подтверждения'],
  ])('shows %s under the cells and empties them', async (_case, answer, message) => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    const onSuccess = await openDialog(() => {
      throw answer;
    });
    typeCode('111111');
    await settle();
    expect(screen.getByRole('alert').textContent).toBe(message);
    expect(typedCode()).toBe('');
    expect(onSuccess).not.toHaveBeenCalled();
  });

  it.each([
    [
      'an HTTP status with the address',
      'HTTP status server error (503 Service Unavailable) for url (https://auth.vorn.example/self-service/verification/api)',
      'Сервис временно недоступен. Попробуйте позже',
    ],
    ['an unreadable answer', 'error decoding response body', 'Что-то пошло не так. Попробуйте позже'],
    ['a failure of the bridge itself', new TypeError('channel closed'), 'Что-то пошло не так. Попробуйте позже'],
  ])('tells a first code request that failed with %s in the user\'s words, the detail only in the log', async (_case, failure, message) => {
    const logged = vi.spyOn(console, 'error').mockImplementation(() => {});
    fakeBridge.handle('request_verification_code', () => {
      throw failure;
    });
    render(<EmailVerificationModal email="anna@example.com" onSuccess={vi.fn()} />);
    await settle();
    expect(screen.getByRole('alert').textContent).toBe(message);
    expect(logged).toHaveBeenCalledWith('verification code request failed', failure);
  });

  it('asks for the code when confirmed with cells missing, without calling the service', async () => {
    await openDialog(() => true);
    typeCode('12345');
    await press('Подтвердить');
    expect(screen.getByRole('alert').textContent).toBe('Введите код подтверждения');
    expect(fakeBridge.callsOf('verify_email')).toEqual([]);
  });
});
