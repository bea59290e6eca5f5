import { isoTime } from '../clock';

/** A UI text of the identity server: a stable numeric id, the English text, its kind. */
export interface UiText {
  id: number;
  text: string;
  type: 'info' | 'error' | 'success';
  context?: Record<string, unknown>;
}

export type FlowKind = 'login' | 'registration' | 'verification' | 'recovery' | 'settings';

const info = (id: number, text: string, context?: Record<string, unknown>): UiText => ({ id, text, type: 'info', ...(context && { context }) });
const error = (id: number, text: string, context?: Record<string, unknown>): UiText => ({ id, text, type: 'error', ...(context && { context }) });
const success = (id: number, text: string, context?: Record<string, unknown>): UiText => ({ id, text, type: 'success', ...(context && { context }) });

const minutes = (ms: number): string => (ms / 60_000).toFixed(2);

export const Messages = {
  // Labels of the form fields.
  labelPassword: () => info(1070001, 'Password'),
  labelTitle: (title: string) => info(1070002, title, { title }),
  labelSave: () => info(1070003, 'Save'),
  labelId: () => info(1070004, 'ID'),
  labelSubmit: () => info(1070005, 'Submit'),
  labelEmail: () => info(1070007, 'Email'),
  labelResendCode: () => info(1070008, 'Resend code'),
  labelContinue: () => info(1070009, 'Continue'),
  labelRecoveryCode: () => info(1070010, 'Recovery code'),
  labelVerificationCode: () => info(1070011, 'Verification code'),
  signIn: () => info(1010001, 'Sign in'),
  signUp: () => info(1040001, 'Sign up'),

  confirmItIsYou: () => info(1010003, 'Please confirm this action by verifying that it is you.'),
  settingsSaved: () => success(1050001, 'Your changes have been saved!'),
  recoverySuccessful: (privilegedUntilMs: number, nowMs: number) =>
    success(
      1060001,
      `You successfully recovered your account. Please change your password or set up an alternative login method (e.g. social sign in) within the next ${minutes(privilegedUntilMs - nowMs)} minutes.`,
      { privileged_session_expires_at: isoTime(privilegedUntilMs), privileged_session_expires_at_unix: Math.floor(privilegedUntilMs / 1000) },
    ),
  recoveryCodeSent: () =>
    info(
      1060003,
      'An email containing a recovery code has been sent to the email address you provided. If you have not received an email, check the spelling of the address and make sure to use the address you registered with.',
    ),
  verificationSuccessful: () => success(1080002, 'You successfully verified your email address.'),
  verificationCodeSent: () =>
    info(
      1080003,
      'An email containing a verification code has been sent to the email address you provided. If you have not received an email, check the spelling of the address and make sure to use the address you registered with.',
    ),

  generic: (reason: string) => error(4000001, reason, { reason }),
  invalidFormat: (value: string, format: string) => {
    const reason = `${JSON.stringify(value)} is not valid ${JSON.stringify(format)}`;
    return error(4000001, reason, { reason });
  },
  required: (property: string) => error(4000002, `Property ${property} is missing.`, { property }),
  invalidCredentials: () =>
    error(4000006, 'The provided credentials are invalid, check for spelling mistakes in your password or username, email address, or phone number.'),
  duplicateCredentials: () => error(4000007, 'An account with the same identifier (email, phone, username, ...) exists already.'),
  passwordTooSimilar: () => error(4000031, 'The password can not be used because it is too similar to the identifier.'),
  passwordTooShort: (minLength: number, actualLength: number) =>
    error(4000032, `The password must be at least ${minLength} characters long, but got ${actualLength}.`, {
      min_length: minLength,
      actual_length: actualLength,
    }),
  submittedTooOften: () => error(4000001, 'The request was submitted too often. Please request another code.', {
    reason: 'The request was submitted too often. Please request another code.',
  }),
  recoveryCodeInvalid: () => error(4060006, 'The recovery code is invalid or has already been used. Please try again.'),
  verificationCodeInvalid: () => error(4070006, 'The verification code is invalid or has already been used. Please try again.'),

  flowExpired: (kind: FlowKind, expiredAtMs: number, nowMs: number) =>
    error(FLOW_EXPIRED_IDS[kind], `The ${kind} flow expired ${minutes(nowMs - expiredAtMs)} minutes ago, please try again.`, {
      expired_at: isoTime(expiredAtMs),
      expired_at_unix: Math.floor(expiredAtMs / 1000),
    }),
  noStrategy: (kind: FlowKind) => error(NO_STRATEGY[kind].id, NO_STRATEGY[kind].text),
  alreadyCompleted: (kind: OneShotFlowKind) =>
    error(ALREADY_COMPLETED_IDS[kind], 'The request was already completed successfully and can not be retried.'),
};

const FLOW_EXPIRED_IDS: Record<FlowKind, number> = {
  login: 4010001,
  registration: 4040001,
  settings: 4050001,
  recovery: 4060005,
  verification: 4070005,
};

/** Flows that end when they succeed; a settings flow may be submitted again. */
export type OneShotFlowKind = Exclude<FlowKind, 'settings'>;

const ALREADY_COMPLETED_IDS: Record<OneShotFlowKind, number> = {
  login: 4010007,
  registration: 4040002,
  recovery: 4060001,
  verification: 4070002,
};

const NO_STRATEGY: Record<FlowKind, { id: number; text: string }> = {
  login: { id: 4010002, text: 'Could not find a strategy to log you in with. Did you fill out the form correctly?' },
  registration: { id: 4010003, text: 'Could not find a strategy to sign you up with. Did you fill out the form correctly?' },
  settings: { id: 4010004, text: 'Could not find a strategy to update your settings. Did you fill out the form correctly?' },
  recovery: { id: 4010005, text: 'Could not find a strategy to recover your account with. Did you fill out the form correctly?' },
  verification: { id: 4010006, text: 'Could not find a strategy to verify your account with. Did you fill out the form correctly?' },
};
