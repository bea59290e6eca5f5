import { useEffect, useRef, useState } from 'react';
import { useCountdown } from '../data/helpers/useCountdown';
import { commands, type BridgeResult } from '../platform/bridge/bindings';
import { t } from '../platform/i18n/i18n';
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

  const acceptFlow = (flow: string) => {
    flowAction.current = flow;
    setCode('');
    setCodeError(null);
    startCountdown();
  };

  /**
   * Runs one command while busy. An error answer goes to `onError` (by default the error dialog),
   * a thrown failure to the error dialog; both answer false.
   */
  const whileLoading = async <T>(
    call: () => Promise<BridgeResult<T>>,
    onOk: (data: T) => boolean,
    onError: (error: string) => void = showFailure,
  ): Promise<boolean> => {
    setIsLoading(true);
    try {
      const answer = await call();
      if (answer.status === 'ok') return onOk(answer.data);
      onError(answer.error);
      return false;
    } catch (failure) {
      showFailure(failure);
      return false;
    } finally {
      setIsLoading(false);
    }
  };

  /** Sends a code to the address; answers true when one was sent. */
  const requestCode = (address: string) =>
    whileLoading(
      () => commands.recoveryInit(address),
      (flow) => {
        setEmail(address);
        acceptFlow(flow);
        setStep('code');
        return true;
      },
    );

  const resendCode = async () => {
    try {
      const answer = await commands.recoveryInit(email);
      if (answer.status === 'error') showFailure(answer.error);
      else acceptFlow(answer.data);
    } catch (failure) {
      showFailure(failure);
    }
  };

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
  const submitCode = async (given?: string): Promise<boolean> => {
    const typed = (given ?? code).trim();
    const flow = flowAction.current;
    if (typed === '' || flow === null) {
      setCodeError(t('passwordResetPage.errors.code.required'));
      return false;
    }
    setCodeError(null);
    return whileLoading(
      () => commands.recoverySubmitCode(flow, typed),
      (settings) => {
        settingsFlow.current = settings;
        setIsCodeVerified(true);
        stepTimer.current = setTimeout(() => setStep('password'), CODE_SUCCESS_DELAY_MS);
        return true;
      },
      refuseCode,
    );
  };

  /** Saves the new password; answers true when it was saved. */
  const setNewPassword = async (password: string): Promise<boolean> => {
    const flow = settingsFlow.current;
    if (flow === null) {
      showFailure(RECOVERY_FLOW_UNAVAILABLE);
      return false;
    }
    return whileLoading(
      () => commands.settingsSetPassword(flow, password),
      () => true,
    );
  };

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
