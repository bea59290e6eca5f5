import { useCallback, useEffect, useRef, useState } from 'react';
import { useCountdown } from '../data/helpers/useCountdown';
import { commands } from '../shell/bridge/bindings';
import { t } from '../shell/i18n/i18n';
import { toAuthError } from './authErrors';
import { showAuthError } from './showAuthError';
import { CODE_SUCCESS_DELAY_MS } from './verificationCode';

/** The back end's answer when the recovery flow took too many codes. */
export const RECOVERY_FLOW_UNAVAILABLE = 'recovery_flow_unavailable';

export type RecoveryStep = 'email' | 'code' | 'password';

const showFailure = (failure: unknown) => void showAuthError(toAuthError(failure));

/** A forgotten password: a code by e-mail, the code, then the new password. */
export function usePasswordRecovery(initialEmail = '') {
  const [step, setStep] = useState<RecoveryStep>('email');
  const [email, setEmail] = useState(initialEmail);
  const [isLoading, setIsLoading] = useState(false);
  const [code, setCode] = useState('');
  const [codeError, setCodeError] = useState<string | null>(null);
  const [isCodeVerified, setIsCodeVerified] = useState(false);
  const flowAction = useRef<string | null>(null);
  const settingsFlow = useRef<string | null>(null);
  const stepTimer = useRef<ReturnType<typeof setTimeout> | undefined>(undefined);
  const { seconds: resendCooldown, formatted: formattedCooldown, start: startCountdown } = useCountdown();

  useEffect(() => () => clearTimeout(stepTimer.current), []);

  const acceptFlow = useCallback(
    (flow: string) => {
      flowAction.current = flow;
      setCode('');
      setCodeError(null);
      startCountdown();
    },
    [startCountdown],
  );

  /** Sends a code to the address; answers true when one was sent. */
  const requestCode = useCallback(
    async (address: string): Promise<boolean> => {
      setIsLoading(true);
      try {
        const answer = await commands.recoveryInit(address);
        if (answer.status === 'error') {
          showFailure(answer.error);
          return false;
        }
        setEmail(address);
        acceptFlow(answer.data);
        setStep('code');
        return true;
      } catch (failure) {
        showFailure(failure);
        return false;
      } finally {
        setIsLoading(false);
      }
    },
    [acceptFlow],
  );

  const resendCode = useCallback(async () => {
    try {
      const answer = await commands.recoveryInit(email);
      if (answer.status === 'error') showFailure(answer.error);
      else acceptFlow(answer.data);
    } catch (failure) {
      showFailure(failure);
    }
  }, [email, acceptFlow]);

  /** Where a refused code is shown: under the cells, or in the error dialog. */
  const refuseCode = (failure: string) => {
    const error = toAuthError(failure);
    if (failure === RECOVERY_FLOW_UNAVAILABLE || error.kind === 'code_unavailable') {
      setCodeError(t('passwordResetPage.errors.code.exhausted'));
    } else if (error.field === 'code' || error.kind === 'unknown') {
      setCodeError(t('passwordResetPage.errors.code.invalid'));
    } else {
      void showAuthError(error);
    }
    setCode('');
  };

  /** Checks the given code, else the typed one; answers true when it was accepted. */
  const submitCode = useCallback(
    async (given?: string): Promise<boolean> => {
      const typed = (given ?? code).trim();
      const flow = flowAction.current;
      if (typed === '' || flow === null) {
        setCodeError(t('passwordResetPage.errors.code.required'));
        return false;
      }
      setIsLoading(true);
      setCodeError(null);
      try {
        const answer = await commands.recoverySubmitCode(flow, typed);
        if (answer.status === 'error') {
          refuseCode(answer.error);
          return false;
        }
        settingsFlow.current = answer.data;
        setIsCodeVerified(true);
        stepTimer.current = setTimeout(() => setStep('password'), CODE_SUCCESS_DELAY_MS);
        return true;
      } catch (failure) {
        showFailure(failure);
        return false;
      } finally {
        setIsLoading(false);
      }
    },
    [code],
  );

  /** Saves the new password; answers true when it was saved. */
  const setNewPassword = useCallback(async (password: string): Promise<boolean> => {
    const flow = settingsFlow.current;
    if (flow === null) {
      showFailure(RECOVERY_FLOW_UNAVAILABLE);
      return false;
    }
    setIsLoading(true);
    try {
      const answer = await commands.settingsSetPassword(flow, password);
      if (answer.status === 'ok') return true;
      showFailure(answer.error);
      return false;
    } catch (failure) {
      showFailure(failure);
      return false;
    } finally {
      setIsLoading(false);
    }
  }, []);

  return {
    step,
    email,
    isLoading,
    code,
    setCode,
    codeError,
    isCodeVerified,
    resendCooldown,
    formattedCooldown,
    requestCode,
    resendCode,
    submitCode,
    setNewPassword,
  };
}
