import { t } from '../platform/i18n/i18n';
import { displayNameError } from './displayNameRules';
import { EMAIL_PATTERN, matches, minLength, required, type FieldRule } from './formRules';
import { isPasswordTooSimilarToEmail } from './passwordSimilarity';

export interface RegistrationValues {
  email: string;
  password: string;
  passwordRepeat: string;
  display_name: string;
  /** The date input's value: an ISO calendar date. */
  birthday: string;
  consentPrivacy: boolean;
  consentTerms: boolean;
  consentMarketing: boolean;
}

export const REGISTRATION_DEFAULTS: RegistrationValues = {
  email: '',
  password: '',
  passwordRepeat: '',
  display_name: '',
  birthday: '',
  consentPrivacy: false,
  consentTerms: false,
  consentMarketing: false,
};

export const REGISTRATION_PASSWORD_MIN_LENGTH = 8;

const unlikeEmail: FieldRule<Pick<RegistrationValues, 'email'>> = (value, values) =>
  isPasswordTooSimilarToEmail(value, values.email) ? t('authErrors.passwordSimilarToEmail') : undefined;

const sameAsPassword: FieldRule<Pick<RegistrationValues, 'password'>> = (value, values) =>
  value === values.password ? undefined : t('registerPage.errors.password.dontMatch');

export const registrationRules = {
  email: [required('registerPage.errors.email.required'), matches(EMAIL_PATTERN, 'registerPage.errors.email.invalid')],
  password: [
    required('registerPage.errors.password.required'),
    minLength(REGISTRATION_PASSWORD_MIN_LENGTH, 'registerPage.errors.password.tooShort'),
    unlikeEmail,
  ],
  passwordRepeat: [required('registerPage.errors.password.repeatRequired'), sameAsPassword],
  display_name: [required('registerPage.errors.displayName.required'), displayNameError],
  birthday: [required('registerPage.errors.birthDateRequired')],
};

/** The two consents that must be ticked, with their messages. */
export const REQUIRED_CONSENTS = {
  consentPrivacy: 'registerPage.errors.consentPrivacyRequired',
  consentTerms: 'registerPage.errors.consentTermsRequired',
} as const;

export function consentError(consent: keyof typeof REQUIRED_CONSENTS, ticked: boolean): string | undefined {
  return ticked ? undefined : t(REQUIRED_CONSENTS[consent]);
}
