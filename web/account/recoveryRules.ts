import { t } from '../platform/i18n/i18n';
import { EMAIL_PATTERN, matches, maxLength, minLength, required, type FieldRule } from './formRules';
import { isPasswordTooSimilarToEmail } from './passwordSimilarity';

export const RECOVERY_PASSWORD_MIN_LENGTH = 8;
export const RECOVERY_PASSWORD_MAX_LENGTH = 64;

export interface RecoveryEmailValues {
  email: string;
}

export interface RecoveryPasswordValues {
  password: string;
  passwordRepeat: string;
}

export const recoveryEmailRules = [
  required('passwordResetPage.errors.email.required'),
  matches(EMAIL_PATTERN, 'passwordResetPage.errors.email.invalid'),
];

/** The new password's rules for the account with this address. */
export function recoveryPasswordRules(email: string) {
  // The address itself with blanks around it, or anything the service would find too close to it.
  const unlikeEmail: FieldRule = (value) =>
    value.trim().toLowerCase() === email.toLowerCase() || isPasswordTooSimilarToEmail(value, email)
      ? t('passwordResetPage.errors.password.sameAsEmail')
      : undefined;
  const sameAsPassword: FieldRule<RecoveryPasswordValues> = (value, values) =>
    value === values.password ? undefined : t('passwordResetPage.errors.password.dontMatch');
  return {
    password: [
      required('passwordResetPage.errors.password.required'),
      minLength(RECOVERY_PASSWORD_MIN_LENGTH, 'passwordResetPage.errors.password.tooShort'),
      maxLength(RECOVERY_PASSWORD_MAX_LENGTH, 'passwordResetPage.errors.password.tooLong'),
      unlikeEmail,
    ],
    passwordRepeat: [required('passwordResetPage.errors.password.repeatRequired'), sameAsPassword],
  };
}
