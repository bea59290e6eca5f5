import { t } from '../platform/i18n/i18n';
import { toAuthError, type AuthErrorKind } from './authErrors';
import { PASSWORD_MIN_LENGTH, type ChangePasswordErrors } from './changePasswordRules';

/** The back end's answer when the session is too old to change the password. */
export const SESSION_REFRESH_REQUIRED = 'session_refresh_required';

/** The step of the change that failed: confirming the current password, or setting the new one. */
export type ChangePasswordPhase = 'current' | 'next';

export interface ChangePasswordFailure {
  fieldErrors: ChangePasswordErrors;
  formError: string | null;
}

// Problems of the connection or the session, shown in the mapping's own words under the form.
const FORM_LEVEL_KINDS: ReadonlySet<AuthErrorKind> = new Set([
  'network',
  'service_unavailable',
  'rate_limited',
  'session_expired',
  'session_revoked',
  'not_authenticated',
]);

const onField = (fieldErrors: ChangePasswordErrors): ChangePasswordFailure => ({ fieldErrors, formError: null });

/** Where and how a failed password change is shown; it replaces every earlier error. */
export function changePasswordFailure(error: unknown, phase: ChangePasswordPhase): ChangePasswordFailure {
  if (error === SESSION_REFRESH_REQUIRED) return onField({ current: t('changePassword.errors.confirmAgain') });
  const mapped = toAuthError(error);
  switch (mapped.kind) {
    case 'invalid_credentials':
      return onField({ current: t('changePassword.errors.currentInvalid') });
    case 'compromised_password':
      return onField({ next: t('changePassword.errors.tooSimple') });
    case 'password_similar_to_email':
      return onField({ next: t('changePassword.errors.sameAsEmail') });
    case 'password_too_short':
      return onField({ next: t('changePassword.errors.tooShort', { min: PASSWORD_MIN_LENGTH, count: PASSWORD_MIN_LENGTH }) });
  }
  if (FORM_LEVEL_KINDS.has(mapped.kind)) return { fieldErrors: {}, formError: mapped.message };
  console.error(`[change-password] unmapped ${phase} error:`, error);
  return { fieldErrors: {}, formError: t('changePassword.errors.failed') };
}
