import { useId } from 'react';
import { useTranslation } from 'react-i18next';
import { i18n } from '../platform/i18n/i18n';
import { RichTranslation } from '../platform/i18n/RichTranslation';
import { CodeInput } from '../ui/fields/CodeInput';
import { CODE_LENGTH, codeText } from './verificationCode';
import './VerificationCodeInput.css';

export interface VerificationCodeInputProps {
  code: string;
  setCode: (code: string) => void;
  error: string | null;
  success: boolean;
  /** Seconds until a new code may be asked for; null once it may. */
  resendCooldown: number | null;
  formattedCooldown: string | null;
  onResend: () => void;
  /** A complete code, submitted at once. */
  onComplete: (code: string) => void;
}

/** The code cells with their error and the resend hint: a link, or the wait before one. */
export function VerificationCodeInput({
  code,
  setCode,
  error,
  success,
  resendCooldown,
  formattedCooldown,
  onResend,
  onComplete,
}: VerificationCodeInputProps) {
  const { t } = useTranslation(undefined, { i18n });
  const labelId = useId();
  const onChange = (value: number | null) => {
    if (value === null) {
      setCode('');
      return;
    }
    const complete = codeText(value);
    setCode(complete);
    onComplete(complete);
  };
  return (
    <div className="VerificationCodeInput" data-testid="verification-code">
      <div className="VerificationCodeInput-label" id={labelId}>
        {t('emailVerification.codeLabel')}
      </div>
      {/* The cells are the first thing to fill wherever a code is asked for. */}
      <CodeInput
        length={CODE_LENGTH}
        value={code}
        onChange={onChange}
        hasError={error !== null}
        success={success}
        autoFocus
        labelledBy={labelId}
        cellLabel={(position, length) => t('controls.codeDigit', { position, length })}
      />
      {error !== null && (
        <div className="VerificationCodeInput-error" role="alert">
          {error}
        </div>
      )}
      <div className="VerificationCodeInput-hint">
        {resendCooldown === null ? (
          <RichTranslation
            i18nKey="emailVerification.resendHint"
            components={{ a: <button type="button" className="VerificationCodeInput-resend" onClick={onResend} /> }}
          />
        ) : (
          t('emailVerification.resendWait', { time: formattedCooldown })
        )}
      </div>
    </div>
  );
}
