import type { VerificationCodeInputProps } from './VerificationCodeInput';

/** What a code entry needs of the hook behind it (e-mail verification or password recovery). */
export type CodeEntrySource = Pick<
  VerificationCodeInputProps,
  'code' | 'setCode' | 'error' | 'success' | 'resendCooldown' | 'formattedCooldown'
> & {
  resend: () => Promise<void>;
  submitCode: (code?: string) => Promise<boolean>;
};

/** The code cells wired to their hook: a complete code is submitted at once. */
export function codeEntryProps(source: CodeEntrySource): VerificationCodeInputProps {
  return {
    code: source.code,
    setCode: source.setCode,
    error: source.error,
    success: source.success,
    resendCooldown: source.resendCooldown,
    formattedCooldown: source.formattedCooldown,
    onResend: () => void source.resend(),
    onComplete: (code) => void source.submitCode(code),
  };
}
