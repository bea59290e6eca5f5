import { useForm } from 'react-hook-form';
import { useTranslation } from 'react-i18next';
import { i18n } from '../platform/i18n/i18n';
import { AccountPasswordField } from './AccountPasswordField';
import { TextField } from '../ui/fields/TextField';
import { Modal } from '../ui/modal/Modal';
import { AccentText } from './AccentText';
import { BusyButton } from './BusyButton';
import { codeEntryProps } from './codeEntryProps';
import { EmailField } from './EmailField';
import { validateWith } from './formRules';
import { recoveryEmailRules, recoveryPasswordRules, type RecoveryEmailValues, type RecoveryPasswordValues } from './recoveryRules';
import { usePasswordRecovery, type RecoveryStep } from './usePasswordRecovery';
import { VerificationCodeInput } from './VerificationCodeInput';
import './PasswordResetForm.css';

export interface PasswordResetFormProps {
  initialEmail: string;
  onClose: () => void;
  /** The new password is saved for this address. */
  onSaved: (email: string) => void;
}

const TITLE_KEYS: Record<RecoveryStep, string> = {
  email: 'passwordResetPage.title',
  code: 'passwordResetPage.codeTitle',
  password: 'passwordResetPage.newPasswordTitle',
};

/** The recovery steps in a dialog drawn in place on the page. */
export function PasswordResetForm({ initialEmail, onClose, onSaved }: PasswordResetFormProps) {
  const { t } = useTranslation(undefined, { i18n });
  const recovery = usePasswordRecovery(initialEmail);
  const emailForm = useForm<RecoveryEmailValues>({ mode: 'onSubmit', defaultValues: { email: recovery.email } });
  const passwordForm = useForm<RecoveryPasswordValues>({ mode: 'onSubmit', defaultValues: { password: '', passwordRepeat: '' } });
  const { step, isLoading } = recovery;

  let content;
  if (step === 'email') {
    content = (
      <form
        className="PasswordResetForm-form"
        data-testid="recovery-email-form"
        noValidate
        onSubmit={emailForm.handleSubmit(({ email }) => recovery.requestCode(email.trim()))}
      >
        <p className="PasswordResetForm-text">{t('passwordResetPage.subtitle')}</p>
        <EmailField
          {...emailForm.register('email', validateWith(recoveryEmailRules))}
          label={t('passwordResetPage.emailLabel')}
          autoFocus
          errorMessage={emailForm.formState.errors.email?.message}
        />
        <BusyButton busy={isLoading}>{t('passwordResetPage.sendButton')}</BusyButton>
      </form>
    );
  } else if (step === 'code') {
    content = (
      <form
        className="PasswordResetForm-form"
        data-testid="recovery-code-form"
        noValidate
        onSubmit={(event) => {
          event.preventDefault();
          void recovery.submitCode();
        }}
      >
        <p className="PasswordResetForm-text">
          <AccentText i18nKey="passwordResetPage.codeSubtitle" email={recovery.email} />
        </p>
        <VerificationCodeInput
          {...codeEntryProps({ ...recovery, error: recovery.codeError, success: recovery.isCodeVerified, resend: recovery.resendCode })}
        />
        <BusyButton busy={isLoading}>{t('passwordResetPage.confirmButton')}</BusyButton>
      </form>
    );
  } else {
    const rules = recoveryPasswordRules(recovery.email);
    const { errors } = passwordForm.formState;
    content = (
      <form
        className="PasswordResetForm-form"
        data-testid="recovery-password-form"
        noValidate
        onSubmit={passwordForm.handleSubmit(async ({ password }) => {
          if (await recovery.setNewPassword(password)) onSaved(recovery.email);
        })}
      >
        <TextField label={t('passwordResetPage.emailLabel')} value={recovery.email} readOnly disabled />
        <AccountPasswordField
          {...passwordForm.register('password', validateWith(rules.password))}
          label={t('passwordResetPage.newPasswordLabel')}
          autoFocus
          autoComplete="new-password"
          errorMessage={errors.password?.message}
        />
        <AccountPasswordField
          {...passwordForm.register('passwordRepeat', validateWith(rules.passwordRepeat))}
          label={t('passwordResetPage.repeatPasswordLabel')}
          autoComplete="new-password"
          errorMessage={errors.passwordRepeat?.message}
        />
        <BusyButton busy={isLoading}>{t('passwordResetPage.saveButton')}</BusyButton>
      </form>
    );
  }

  return (
    <Modal
      inline
      open
      onClose={onClose}
      title={t(TITLE_KEYS[step])}
      closeLabel={t('controls.close')}
      bodyClassName={`PasswordResetForm PasswordResetForm-${step}Step`}>
      {content}
    </Modal>
  );
}
