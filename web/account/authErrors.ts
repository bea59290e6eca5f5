import { ApiError, isNetworkErrorMessage, NetworkError } from '../data/api/apiErrors';
import { NOT_AUTHENTICATED } from '../platform/bridge/bindings';
import { t } from '../platform/i18n/i18n';
import { formatRetryAfter, retryAfterSeconds } from './retryAfter';

export type AuthErrorKind =
  | 'invalid_credentials'
  | 'compromised_password'
  | 'password_similar_to_email'
  | 'password_too_short'
  | 'email_exists'
  | 'email_invalid'
  | 'validation'
  | 'rate_limited'
  | 'account_locked'
  | 'session_expired'
  | 'session_revoked'
  | 'not_authenticated'
  | 'network'
  | 'service_unavailable'
  | 'code_invalid'
  | 'code_unavailable'
  | 'unknown';

export type AuthErrorField = 'password' | 'email' | 'code';

/** An account failure as the user meets it. */
export interface AuthError {
  kind: AuthErrorKind;
  /** The form field the failure belongs to. */
  field?: AuthErrorField;
  /** Translated when the record was made; it does not follow a later language change. */
  message: string;
  /** Seconds to wait, for rate_limited when the service named a wait. */
  retryAfter?: number;
}

export const AUTH_ERROR_MESSAGE_KEYS: Readonly<Record<AuthErrorKind, string>> = {
  invalid_credentials: 'authErrors.invalidCredentials',
  compromised_password: 'authErrors.compromisedPassword',
  password_similar_to_email: 'authErrors.passwordSimilarToEmail',
  password_too_short: 'authErrors.passwordTooShort',
  email_exists: 'authErrors.emailExists',
  email_invalid: 'authErrors.emailInvalid',
  validation: 'authErrors.validation',
  rate_limited: 'authErrors.rateLimited',
  account_locked: 'authErrors.accountLocked',
  session_expired: 'authErrors.sessionExpired',
  session_revoked: 'authErrors.sessionRevoked',
  not_authenticated: 'authErrors.notAuthenticated',
  network: 'authErrors.network',
  service_unavailable: 'authErrors.serviceUnavailable',
  code_invalid: 'authErrors.codeInvalid',
  code_unavailable: 'authErrors.codeUnavailable',
  unknown: 'authErrors.unknown',
};

export const AUTH_ERROR_FIELDS: Readonly<Partial<Record<AuthErrorKind, AuthErrorField>>> = {
  compromised_password: 'password',
  password_similar_to_email: 'password',
  password_too_short: 'password',
  email_exists: 'email',
  email_invalid: 'email',
  code_invalid: 'code',
  code_unavailable: 'code',
};

/**
 * Texts of the identity server (passed on by the back end) and the back end's own codes, in
 * the order they are tried; the first match decides.
 */
export const AUTH_ERROR_PATTERNS: ReadonlyArray<readonly [RegExp, AuthErrorKind]> = [
  [/provided credentials are invalid/i, 'invalid_credentials'],
  [/found in data breaches/i, 'compromised_password'],
  [/too similar to the identifier/i, 'password_similar_to_email'],
  [/password must be at least|password is too short/i, 'password_too_short'],
  [/exists already|already exists/i, 'email_exists'],
  [/is not valid "email"|not a valid email/i, 'email_invalid'],
  [/(?:account|identity) is (?:inactive|disabled)/i, 'account_locked'],
  [/^validation_error$/i, 'validation'],
  [/^verification_flow_unavailable$/i, 'code_unavailable'],
  [/^recovery_flow_unavailable$/i, 'code_unavailable'],
  [/submitted too often/i, 'code_unavailable'],
  [/browser_location_change_required/i, 'service_unavailable'],
  [/no session_token/i, 'service_unavailable'],
  // The back end refused a flow address outside the identity server: the service misbehaves.
  [/^invalid_flow_action$/i, 'service_unavailable'],
];

/** The HTTP client's status texts carry "(<status> <reason>)"; the first one counts. */
export const STATUS_IN_TEXT_PATTERN = /\((\d{3})\s/;

export function authErrorKindFromStatus(status: number): AuthErrorKind {
  if (status === 401) return 'session_expired';
  if (status === 403) return 'account_locked';
  if (status === 429) return 'rate_limited';
  if (status >= 500) return 'service_unavailable';
  return 'unknown';
}

export function makeAuthError(kind: AuthErrorKind, extra: { retryAfter?: number } = {}): AuthError {
  const message =
    kind === 'rate_limited' && extra.retryAfter !== undefined
      ? t('authErrors.rateLimitedRetryAfter', { time: formatRetryAfter(extra.retryAfter) })
      : t(AUTH_ERROR_MESSAGE_KEYS[kind]);
  const field = AUTH_ERROR_FIELDS[kind];
  return { kind, ...(field ? { field } : {}), message, ...extra };
}

function textOf(value: unknown): string {
  if (typeof value === 'string') return value;
  if (value instanceof Error) return value.message;
  if (value === null || value === undefined) return '';
  return String(value);
}

function kindOfText(text: string): AuthErrorKind {
  if (text === '') return 'unknown';
  if (text === NOT_AUTHENTICATED) return 'not_authenticated';
  if (isNetworkErrorMessage(text)) return 'network';
  const pattern = AUTH_ERROR_PATTERNS.find(([regex]) => regex.test(text));
  if (pattern) return pattern[1];
  const status = STATUS_IN_TEXT_PATTERN.exec(text);
  if (status) return authErrorKindFromStatus(Number(status[1]));
  console.error('[auth] unmapped error:', text);
  return 'unknown';
}

/** Any failure of an account command or of the REST client, as the user meets it. Never fails. */
export function toAuthError(value: unknown): AuthError {
  if (value instanceof NetworkError) return makeAuthError('network');
  if (value instanceof ApiError) {
    const kind = authErrorKindFromStatus(value.status);
    if (kind !== 'rate_limited') return makeAuthError(kind);
    const retryAfter = retryAfterSeconds(value.headers, value.body);
    return makeAuthError(kind, retryAfter === undefined ? {} : { retryAfter });
  }
  return makeAuthError(kindOfText(textOf(value)));
}

/** The notice after the service ended the session ("revoked" on another device, else expired). */
export function sessionEndedError(reason: string): AuthError {
  return makeAuthError(reason === 'revoked' ? 'session_revoked' : 'session_expired');
}
