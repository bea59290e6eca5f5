import { useTranslation } from 'react-i18next';
import { signOut } from '../data/session/signOut';
import { i18n } from '../platform/i18n/i18n';
import { Button } from '../ui/buttons/Button';
import { Modal } from '../ui/modal/Modal';
import { AccentText } from './AccentText';
import { codeEntryProps } from './codeEntryProps';
import { useEmailVerification } from './useEmailVerification';
import { VerificationCodeInput } from './VerificationCodeInput';
import './EmailVerificationModal.css';

export interface EmailVerificationModalProps {
  email: string;
  /** Called once the address is verified; the host then removes the dialog. */
  onSuccess: () => void;
}

const stayOpen = () => undefined;

/** The blocking dialog over the signed-in application until the address is verified or the user signs out. */
export function EmailVerificationModal({ email, onSuccess }: EmailVerificationModalProps) {
  const { t } = useTranslation(undefined, { i18n });
  const verification = useEmailVerification({ email, onSuccess });
  const header = (
    <div className="EmailVerificationModal-header" data-testid="email-verification">
      <h2 className="EmailVerificationModal-title">{t('emailVerification.title')}</h2>
      <p className="EmailVerificationModal-subtitle">
        <AccentText i18nKey="emailVerification.subtitle" email={email} />
      </p>
    </div>
  );
  const footer = (
    <>
      <Button type="button" variant="outlined" onClick={() => void signOut()}>
        {t('emailVerification.logoutButton')}
      </Button>
      <Button type="button" disabled={verification.isLoading} onClick={() => void verification.submitCode()}>
        {t('emailVerification.submitButton')}
      </Button>
    </>
  );
  return (
    <Modal
      open
      onClose={stayOpen}
      header={header}
      footer={footer}
      closeOnEsc={false}
      closeOnOverlayClick={false}
      bodyClassName="EmailVerificationModal"
    >
      <VerificationCodeInput {...codeEntryProps({ ...verification, success: verification.isVerified })} />
    </Modal>
  );
}
