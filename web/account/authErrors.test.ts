import { afterEach, describe, expect, it, vi } from 'vitest';
import { ApiError, NetworkError } from '../data/api/apiErrors';
import type { HeaderPair } from '../platform/bridge/records';
import { changeLanguage } from '../platform/i18n/i18n';
import { useConfirmDialogStore } from '../ui/modal/confirmDialogStore';
import { sessionEndedError, toAuthError, type AuthErrorKind } from './authErrors';
import { formatRetryAfter } from './retryAfter';
import { showAuthError } from './showAuthError';

afterEach(async () => {
  vi.restoreAllMocks();
  await changeLanguage('ru');
});

const statusText = (status: string) =>
  `HTTP status client error (${status}) for url (https://auth.vorn.example/self-service/login?flow=1)`;

// Raw failures as the account commands, the REST client and the bridge deliver them.
const CASES: Array<[name: string, input: unknown, kind: AuthErrorKind, logged: boolean]> = [
  ['no session token', 'not_authenticated', 'not_authenticated', false],
  ['not_authenticated in capitals', 'NOT_AUTHENTICATED', 'unknown', true],
  ['a NetworkError', new NetworkError('anything'), 'network', false],
  ['a request that was not sent', 'request failed: error sending request for url (https://x/)', 'network', false],
  ['an identity message that timed out', 'The request timed out; try again', 'network', false],
  ['wrong credentials', 'The provided credentials are invalid, check for spelling mistakes.', 'invalid_credentials', false],
  ['a leaked password', 'The password has been found in data breaches and must no longer be used.', 'compromised_password', false],
  ['a password like the e-mail', 'The password can not be used because it is too similar to the identifier.', 'password_similar_to_email', false],
  ['a short password', 'password must be at least 8 characters', 'password_too_short', false],
  ['a taken e-mail', 'An account with the same identifier (email, phone, username, ...) exists already.', 'email_exists', false],
  ['a malformed e-mail', '"x@" is not valid "email"', 'email_invalid', false],
  ['a disabled identity', 'The account is disabled.', 'account_locked', false],
  ['the validation code in capitals', 'VALIDATION_ERROR', 'validation', false],
  ['the validation code with more after it', 'validation_error; Property email is missing.', 'unknown', true],
  ['no verification flow', 'verification_flow_unavailable', 'code_unavailable', false],
  ['no recovery flow', 'recovery_flow_unavailable', 'code_unavailable', false],
  ['codes sent too often', 'The request was submitted too often. Please request another code.', 'code_unavailable', false],
  ['a browser flow', 'browser_location_change_required', 'service_unavailable', false],
  ['a flow address on another origin', 'invalid_flow_action', 'service_unavailable', false],
  ['a login reply without token', 'Login succeeded but no session_token in response', 'service_unavailable', false],
  ['both a taken e-mail and wrong credentials', 'already exists; provided credentials are invalid', 'invalid_credentials', false],
  ['status 429 in a client text', statusText('429 Too Many Requests'), 'rate_limited', false],
  ['status 401 in a client text', statusText('401 Unauthorized'), 'session_expired', false],
  ['status 403 in a client text', statusText('403 Forbidden'), 'account_locked', false],
  ['status 502 in a client text', statusText('502 Bad Gateway'), 'service_unavailable', false],
  ['status 404 in a client text', statusText('404 Not Found'), 'unknown', false],
  ['a status outside parentheses', 'Unexpected recovery status: 503 Service Unavailable', 'unknown', true],
  ['a re-authentication demand', 'session_refresh_required', 'unknown', true],
  ['an error object', new Error('Неверный код восстановления'), 'unknown', true],
  ['a number', 42, 'unknown', true],
  ['null', null, 'unknown', false],
  ['nothing', undefined, 'unknown', false],
  ['an empty text', '', 'unknown', false],
  ['an ApiError 401', new ApiError(401, ''), 'session_expired', false],
  ['an ApiError 403', new ApiError(403, ''), 'account_locked', false],
  ['an ApiError 503', new ApiError(503, ''), 'service_unavailable', false],
  ['an ApiError 400 with an identity message', new ApiError(400, '{"error":"provided credentials are invalid"}'), 'unknown', false],
];

describe('toAuthError', () => {
  it.each(CASES)('maps %s', (_name, input, kind, logged) => {
    const log = vi.spyOn(console, 'error').mockImplementation(() => {});
    const error = toAuthError(input);
    expect(error.kind).toBe(kind);
    expect(error.retryAfter).toBeUndefined();
    expect(log).toHaveBeenCalledTimes(logged ? 1 : 0);
    if (logged) expect(log).toHaveBeenCalledWith('[auth] unmapped error:', expect.any(String));
  });

  it('gives the field and the translated message of the kind', () => {
    expect(toAuthError('password must be at least 8 characters')).toEqual({
      kind: 'password_too_short',
      field: 'password',
      message: 'Пароль слишком короткий. Минимум 8 символов',
    });
    expect(toAuthError('verification_flow_unavailable').field).toBe('code');
    expect(toAuthError('not_authenticated')).toEqual({ kind: 'not_authenticated', message: 'Нужен вход в аккаунт' });
  });

  it.each<[string, HeaderPair[], string, number | undefined, string]>([
    ['a Retry-After header in any case', [['RETRY-after', '90']], '', 90, 'Too many sign-in attempts. Try again in 1:30'],
    ['a zero header and a wait in the body', [['retry-after', '0']], '{"error":{"retry_after_seconds":5}}', 5, 'Too many sign-in attempts. Try again in 0:05'],
    ['a date header and a wait in the body', [['Retry-After', 'Wed, 21 Oct 2015 07:28:00 GMT']], '{"error":{"retry_after_seconds":5}}', 5, 'Too many sign-in attempts. Try again in 0:05'],
    ['a fraction', [['Retry-After', ' 1.5 ']], '', 1.5, 'Too many sign-in attempts. Try again in 0:02'],
    ['neither', [], 'not json', undefined, 'Too many sign-in attempts. Try again later'],
  ])('reads the wait of a rate-limited reply from %s', async (_case, headers, body, retryAfter, message) => {
    await changeLanguage('en');
    const error = toAuthError(new ApiError(429, body, headers));
    expect(error).toEqual({ kind: 'rate_limited', message, ...(retryAfter === undefined ? {} : { retryAfter }) });
  });

  it('keeps the language the record was made in', async () => {
    const russian = toAuthError(new NetworkError('down'));
    await changeLanguage('en');
    expect(russian.message).toBe('Не удалось подключиться к Vorn. Проверьте интернет-соединение');
    expect(toAuthError(new NetworkError('down')).message).toBe('Could not connect to Vorn. Check your internet connection');
  });
});

describe('account error helpers', () => {
  it.each([
    [0.2, '0:01'],
    [59.1, '1:00'],
    [60, '1:00'],
    [125, '2:05'],
    [3725, '62:05'],
    [-5, '0:00'],
  ])('formats a wait of %s seconds as %s', (seconds, text) => {
    expect(formatRetryAfter(seconds)).toBe(text);
  });

  it.each([
    ['revoked', 'session_revoked'],
    ['expired', 'session_expired'],
    ['anything', 'session_expired'],
  ])('tells the session end %s as %s', (reason, kind) => {
    expect(sessionEndedError(reason).kind).toBe(kind);
  });

  it('shows an error in the confirmation dialog with one button and settles when it closes', async () => {
    const shown = showAuthError(sessionEndedError('revoked'));
    expect(useConfirmDialogStore.getState()).toMatchObject({
      open: true,
      options: {
        title: 'Ошибка',
        description: 'Нужен вход в аккаунт. Сессия была завершена на другом устройстве',
        confirmLabel: 'Понятно',
        showCancel: false,
      },
    });
    useConfirmDialogStore.getState().hide(false);
    await expect(shown).resolves.toBeUndefined();
  });
});
