import { afterEach, describe, expect, it, vi } from 'vitest';
import { NetworkError } from '../data/api/apiErrors';
import { changePasswordFailure } from './changePasswordFailure';

afterEach(() => vi.restoreAllMocks());

const statusText = (status: string) => `HTTP status client error (${status}) for url (https://auth.vorn.example/self-service/settings?flow=1)`;

describe('changePasswordFailure', () => {
  it.each<[string, unknown, ReturnType<typeof changePasswordFailure>]>([
    ['an old session', 'session_refresh_required', { fieldErrors: { current: 'Подтвердите текущий пароль ещё раз' }, formError: null }],
    [
      'a wrong current password',
      'The provided credentials are invalid, check for spelling mistakes.',
      { fieldErrors: { current: 'Неверный текущий пароль' }, formError: null },
    ],
    [
      'a leaked password',
      'The password has been found in data breaches and must no longer be used.',
      { fieldErrors: { next: 'Этот пароль слишком простой. Выберите другой' }, formError: null },
    ],
    [
      'a password like the address',
      'The password can not be used because it is too similar to the identifier.',
      { fieldErrors: { next: 'Пароль слишком похож на email: он не должен повторять адрес почты или большую его часть' }, formError: null },
    ],
    ['a short password', 'password must be at least 8 characters', { fieldErrors: { next: 'Пароль должен содержать не менее 8 символов' }, formError: null }],
    ['no connection', new NetworkError('error sending request'), { fieldErrors: {}, formError: 'Не удалось подключиться к Vorn. Проверьте интернет-соединение' }],
    ['an expired session', statusText('401 Unauthorized'), { fieldErrors: {}, formError: 'Нужен вход в аккаунт. Сессия истекла' }],
    ['too many attempts', statusText('429 Too Many Requests'), { fieldErrors: {}, formError: 'Слишком много попыток входа. Попробуйте позже' }],
    ['no session at all', 'not_authenticated', { fieldErrors: {}, formError: 'Нужен вход в аккаунт' }],
    ['a service outage', statusText('503 Service Unavailable'), { fieldErrors: {}, formError: 'Сервис временно недоступен. Попробуйте позже' }],
  ])('%s', (_case, error, expected) => {
    expect(changePasswordFailure(error, 'next')).toEqual(expected);
  });

  it('shows the generic failure for anything else and logs it with the phase', () => {
    const log = vi.spyOn(console, 'error').mockImplementation(() => undefined);
    expect(changePasswordFailure('Не удалось изменить пароль', 'current')).toEqual({
      fieldErrors: {},
      formError: 'Не удалось изменить пароль. Попробуйте ещё раз',
    });
    expect(log).toHaveBeenLastCalledWith('[change-password] unmapped current error:', 'Не удалось изменить пароль');
  });
});
