import { useState } from 'react';
import { useForm } from 'react-hook-form';
import { useTranslation } from 'react-i18next';
import { resetSessionExpiredNotice } from '../data/api/sessionExpiry';
import { useSessionStore } from '../data/session/useSessionStore';
import { commands } from '../platform/bridge/bindings';
import { i18n } from '../platform/i18n/i18n';
import type { StepperStep } from '../ui/stepper/Stepper';
import { AccentText } from './AccentText';
import { toAuthError } from './authErrors';
import { codeEntryProps } from './codeEntryProps';
import { RegistrationCredentialsFields } from './RegistrationCredentialsFields';
import { RegistrationProfileFields } from './RegistrationProfileFields';
import { REGISTRATION_DEFAULTS, type RegistrationValues } from './registrationRules';
import { showAuthError } from './showAuthError';
import { useEmailVerification } from './useEmailVerification';
import { VerificationCodeInput } from './VerificationCodeInput';

type SubStep = 'credentials' | 'profile' | 'code';

const CREDENTIAL_FIELDS = ['email', 'password', 'passwordRepeat'] as const;
const PROFILE_FIELDS = ['display_name', 'birthday', 'consentPrivacy', 'consentTerms'] as const;

/**
 * The account step: credentials, then profile and consents (which creates the account and signs
 * in), then the e-mailed code. The stepper stays on this step throughout; `onVerified` moves on.
 */
export function useRegistrationAccountStep({ onVerified }: { onVerified: () => void }): StepperStep {
  const { t } = useTranslation(undefined, { i18n });
  const form = useForm<RegistrationValues>({ mode: 'onSubmit', defaultValues: REGISTRATION_DEFAULTS });
  const [subStep, setSubStep] = useState<SubStep>('credentials');
  const [flowAction, setFlowAction] = useState<string | null>(null);
  const setEmailVerified = useSessionStore((state) => state.setEmailVerified);

  const onCodeStep = subStep === 'code';
  const email = onCodeStep ? form.getValues('email') : '';
  const verification = useEmailVerification({
    email,
    initialFlowAction: onCodeStep ? flowAction : null,
    onSuccess: () => {
      setEmailVerified(true);
      onVerified();
    },
  });

  const createAccount = async () => {
    const { email, display_name, birthday, password } = form.getValues();
    let failure: unknown;
    try {
      // The mailing consent is not part of the account.
      const answer = await commands.register({ email, display_name, birthday, password });
      if (answer.status === 'ok') {
        resetSessionExpiredNotice();
        await useSessionStore.getState().fetchMe();
        setFlowAction(answer.data);
        setSubStep('code');
        return;
      }
      failure = answer.error;
    } catch (thrown) {
      failure = thrown;
    }
    const error = toAuthError(failure);
    void showAuthError(error);
    if (error.field === 'email' || error.field === 'password') {
      form.setError(error.field, { type: 'server', message: error.message });
      setSubStep('credentials');
    }
  };

  if (subStep === 'credentials') {
    return {
      title: t('registerPage.title'),
      subtitle: t('registerPage.subtitleCredentials'),
      content: <RegistrationCredentialsFields form={form} />,
      hideBack: true,
      onNext: async () => {
        if (await form.trigger(CREDENTIAL_FIELDS)) setSubStep('profile');
        return false;
      },
    };
  }
  if (subStep === 'profile') {
    return {
      title: t('registerPage.title'),
      subtitle: t('registerPage.subtitleProfile'),
      content: <RegistrationProfileFields form={form} />,
      onBack: () => setSubStep('credentials'),
      nextLabel: t('registerPage.submitButton'),
      onNext: async () => {
        if (await form.trigger(PROFILE_FIELDS)) await createAccount();
        return false;
      },
    };
  }
  return {
    title: t('emailVerification.title'),
    subtitle: <AccentText i18nKey="emailVerification.subtitle" email={email} />,
    content: <VerificationCodeInput {...codeEntryProps({ ...verification, success: verification.isVerified })} />,
    hideBack: true,
    nextLabel: t('emailVerification.submitButton'),
    onNext: async () => {
      await verification.submitCode();
      return false;
    },
  };
}
