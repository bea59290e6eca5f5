import { useCallback, useEffect, useRef, useState } from 'react';
import { useTranslation } from 'react-i18next';
import { commands } from '../platform/bridge/bindings';
import { i18n } from '../platform/i18n/i18n';
import { AccountPasswordField } from './AccountPasswordField';
import { Modal } from '../ui/modal/Modal';
import { Toast } from '../ui/toast/Toast';
import { BusyButton } from './BusyButton';
import { changePasswordFailure, type ChangePasswordPhase } from './changePasswordFailure';
import {
  PASSWORD_MAX_LENGTH,
  validateChangePassword,
  type ChangePasswordErrors,
  type ChangePasswordField,
  type ChangePasswordValues,
} from './changePasswordRules';
import './ChangePasswordDialog.css';

export interface ChangePasswordDialogProps {
  open: boolean;
  /** The user's address: shown, and the new password must differ from it. */
  email: string;
  onChanged: () => void;
  onClose: () => void;
}

/** Changes the password after confirming the current one; every opening starts empty. */
export function ChangePasswordDialog({ open, ...props }: ChangePasswordDialogProps) {
  return open ? <OpenChangePasswordDialog {...props} /> : null;
}

const EMPTY: ChangePasswordValues = { current: '', next: '', repeat: '' };

function OpenChangePasswordDialog({ email, onChanged, onClose }: Omit<ChangePasswordDialogProps, 'open'>) {
  const { t } = useTranslation(undefined, { i18n });
  const [values, setValues] = useState(EMPTY);
  const [fieldErrors, setFieldErrors] = useState<ChangePasswordErrors>({});
  const [formError, setFormError] = useState<string | null>(null);
  const [submitting, setSubmitting] = useState(false);
  const [waitNoticeVisible, setWaitNoticeVisible] = useState(false);
  const submittingRef = useRef(false);
  const currentRef = useRef<HTMLInputElement>(null);
  const hideWaitNotice = useCallback(() => setWaitNoticeVisible(false), []);

  // After the dialog has moved the focus to itself.
  useEffect(() => {
    const timer = setTimeout(() => currentRef.current?.focus(), 0);
    return () => clearTimeout(timer);
  }, []);

  const edit = (field: ChangePasswordField, value: string) => {
    setValues((previous) => ({ ...previous, [field]: value }));
    setFieldErrors(({ [field]: _dropped, ...rest }) => rest);
    setFormError(null);
  };

  const fail = (error: unknown, phase: ChangePasswordPhase) => {
    const failure = changePasswordFailure(error, phase);
    setFieldErrors(failure.fieldErrors);
    setFormError(failure.formError);
  };

  const submit = async () => {
    if (submittingRef.current) return;
    const errors = validateChangePassword(values, email);
    setFieldErrors(errors);
    setFormError(null);
    if (Object.keys(errors).length > 0) return;
    submittingRef.current = true;
    setSubmitting(true);
    try {
      const confirmed = await commands.confirmCurrentPassword(values.current);
      if (confirmed.status === 'error') {
        fail(confirmed.error, 'current');
        return;
      }
      const changed = await commands.changePassword(values.next);
      if (changed.status === 'error') {
        fail(changed.error, 'next');
        return;
      }
      onChanged();
    } catch (thrown) {
      fail(thrown, 'next');
    } finally {
      submittingRef.current = false;
      setSubmitting(false);
    }
  };

  const requestClose = () => {
    if (submittingRef.current) setWaitNoticeVisible(true);
    else onClose();
  };

  const field = (name: ChangePasswordField, labelKey: string, autoComplete: string, limited: boolean) => (
    <AccountPasswordField
      ref={name === 'current' ? currentRef : undefined}
      name={name}
      label={t(labelKey)}
      autoComplete={autoComplete}
      maxLength={limited ? PASSWORD_MAX_LENGTH : undefined}
      value={values[name]}
      disabled={submitting}
      onChange={(event) => edit(name, event.target.value)}
      errorMessage={fieldErrors[name]}
    />
  );

  return (
    <Modal
      open
      onClose={requestClose}
      title={t('changePassword.title')}
      closeLabel={t('controls.close')}
      closeOnEsc={!submitting}
      closeOnOverlayClick={!submitting}
      bodyClassName="ChangePasswordDialog"
    >
      <form
        className="ChangePasswordDialog-form"
        data-testid="change-password-form"
        noValidate
        onSubmit={(event) => {
          event.preventDefault();
          void submit();
        }}
      >
        <div className="ChangePasswordDialog-email">
          <span className="ChangePasswordDialog-emailLabel">{t('changePassword.emailLabel')}</span>
          <span className="ChangePasswordDialog-emailValue">{email}</span>
        </div>
        {field('current', 'changePassword.currentLabel', 'current-password', false)}
        {field('next', 'changePassword.newLabel', 'new-password', true)}
        {field('repeat', 'changePassword.repeatLabel', 'new-password', true)}
        {formError !== null && (
          <div className="ChangePasswordDialog-formError" role="alert">
            {formError}
          </div>
        )}
        <BusyButton busy={submitting}>{t('changePassword.submitButton')}</BusyButton>
      </form>
      <Toast
        open={waitNoticeVisible}
        variant="warning"
        message={t('changePassword.waitToast')}
        onClose={hideWaitNotice}
      />
    </Modal>
  );
}
