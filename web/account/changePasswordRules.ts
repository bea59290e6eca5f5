import { t } from '../platform/i18n/i18n';
import { firstFailure, maxLength, minLength, required, type FieldRule } from './formRules';

export const PASSWORD_MIN_LENGTH = 8;
export const PASSWORD_MAX_LENGTH = 128;

export interface ChangePasswordValues {
  current: string;
  next: string;
  repeat: string;
}

export type ChangePasswordField = keyof ChangePasswordValues;
export type ChangePasswordErrors = Partial<Record<ChangePasswordField, string>>;

/** The new password's rules for the account with this address. */
function changePasswordRules(email: string): Record<ChangePasswordField, FieldRule<ChangePasswordValues>[]> {
  // Letter case does not count; blanks do (no trimming).
  const differentFromEmail: FieldRule = (value) =>
    email !== '' && value.toLowerCase() === email.toLowerCase() ? t('changePassword.errors.sameAsEmail') : undefined;
  const sameAsNext: FieldRule<ChangePasswordValues> = (value, values) =>
    value === values.next ? undefined : t('changePassword.errors.mismatch');
  return {
    current: [required('changePassword.errors.currentRequired')],
    next: [
      required('changePassword.errors.newRequired'),
      minLength(PASSWORD_MIN_LENGTH, 'changePassword.errors.tooShort'),
      maxLength(PASSWORD_MAX_LENGTH, 'changePassword.errors.tooLong'),
      differentFromEmail,
    ],
    repeat: [required('changePassword.errors.repeatRequired'), sameAsNext],
  };
}

/** Every field's first failing rule; an empty record when the form may be sent. */
export function validateChangePassword(values: ChangePasswordValues, email: string): ChangePasswordErrors {
  const rules = changePasswordRules(email);
  const errors: ChangePasswordErrors = {};
  for (const field of ['current', 'next', 'repeat'] as const) {
    const message = firstFailure(rules[field], values[field], values);
    if (message !== undefined) errors[field] = message;
  }
  return errors;
}
