import { useCallback, useEffect, useRef, useState } from 'react';
import { useCountdown } from '../data/helpers/useCountdown';
import { commands } from '../platform/bridge/bindings';
import { t } from '../platform/i18n/i18n';
import { toAuthError } from './authErrors';
import { CODE_SUCCESS_DELAY_MS } from './verificationCode';

/** The back end's answer when the flow took too many codes; a new code starts a new flow. */
export const VERIFICATION_FLOW_UNAVAILABLE = 'verification_flow_unavailable';

interface EmailVerificationOptions {
  /** The address to verify; an empty one waits until there is an address. */
  email: string;
  onSuccess: () => void;
  /** A flow that registration already started: no code is requested on opening. */
  initialFlowAction?: string | null;
}

/** The six-digit e-mail code: asks for a code once, checks typed codes, resends after the countdown. */
export function useEmailVerification({ email, onSuccess, initialFlowAction }: EmailVerificationOptions) {
  const [code, setCode] = useState('');
  const [isLoading, setIsLoading] = useState(false);
  const [isVerified, setIsVerified] = useState(false);
  const [error, setError] = useState<string | null>(null);
  const flowAction = useRef<string | null>(initialFlowAction ?? null);
  const started = useRef(false);
  const latestOnSuccess = useRef(onSuccess);
  latestOnSuccess.current = onSuccess;
  const successTimer = useRef<ReturnType<typeof setTimeout> | undefined>(undefined);
  const { seconds: resendCooldown, formatted: formattedCooldown, start: startCountdown } = useCountdown();

  useEffect(() => () => clearTimeout(successTimer.current), []);

  useEffect(() => {
    if (started.current) return;
    if (initialFlowAction) {
      started.current = true;
      flowAction.current = initialFlowAction;
      startCountdown();
      return;
    }
    if (!email) return;
    started.current = true;
    // The user reads what went wrong in their words; the detail (often an address) goes to the log.
    const fail = (failure: unknown) => {
      console.error('verification code request failed', failure);
      setError(toAuthError(failure).message);
    };
    commands.requestVerificationCode(email).then((answer) => {
      if (answer.status === 'error') return fail(answer.error);
      flowAction.current = answer.data;
      startCountdown();
    }, fail);
  }, [email, initialFlowAction, startCountdown]);

  /** Checks the given code, else the typed one; answers true when it was accepted. */
  const submitCode = useCallback(
    async (given?: string): Promise<boolean> => {
      const typed = (given ?? code).trim();
      const flow = flowAction.current;
      if (typed === '' || flow === null) {
        setError(t('emailVerification.errors.emptyCode'));
        return false;
      }
      setIsLoading(true);
      setError(null);
      try {
        const answer = await commands.verifyEmail(flow, typed);
        if (answer.status === 'ok') {
          setIsVerified(true);
          successTimer.current = setTimeout(() => latestOnSuccess.current(), CODE_SUCCESS_DELAY_MS);
          return true;
        }
        setError(
          t(answer.error === VERIFICATION_FLOW_UNAVAILABLE ? 'emailVerification.errors.attemptsExhausted' : 'emailVerification.errors.invalidCode'),
        );
      } catch (failure) {
        // The bridge itself failed; the user is asked for the code again like after any refusal.
        console.error('e-mail code check failed', failure);
        setError(t('emailVerification.errors.invalidCode'));
      } finally {
        setIsLoading(false);
      }
      setCode('');
      return false;
    },
    [code],
  );

  /** A new code and flow; a failed request changes nothing. */
  const resend = useCallback(async () => {
    try {
      const answer = await commands.requestVerificationCode(email);
      if (answer.status === 'error') return;
      flowAction.current = answer.data;
      startCountdown();
      setCode('');
      setError(null);
    } catch (failure) {
      console.error('verification code resend failed', failure);
    }
  }, [email, startCountdown]);

  return { code, setCode, isLoading, isVerified, error, resendCooldown, formattedCooldown, submitCode, resend };
}
