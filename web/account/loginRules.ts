import { EMAIL_PATTERN, matches, minLength, required } from './formRules';

export interface LoginValues {
  email: string;
  password: string;
}

export const LOGIN_PASSWORD_MIN_LENGTH = 8;

export const loginRules = {
  email: [required('loginPage.errors.email.required'), matches(EMAIL_PATTERN, 'loginPage.errors.email.invalid')],
  // No upper limit on sign-in: an old, longer password must still get through.
  password: [
    required('loginPage.errors.password.required'),
    minLength(LOGIN_PASSWORD_MIN_LENGTH, 'loginPage.errors.password.tooShort'),
  ],
};
