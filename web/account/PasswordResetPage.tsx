import { useLocation, useNavigate } from 'react-router';
import { signOut } from '../data/session/signOut';
import { LanguageSwitchLink } from '../platform/i18n/LanguageSwitchLink';
import { GuestPage } from './GuestPage';
import { PASSWORD_CHANGED_NOTICE, readGuestState, type GuestNavigationState } from './navigationState';
import { PasswordResetForm } from './PasswordResetForm';

/** The password recovery page ("/password-reset"). */
export function PasswordResetPage() {
  const location = useLocation();
  const navigate = useNavigate();

  const close = () => {
    if (window.history.length > 1) void navigate(-1);
    else void navigate('/login', { replace: true });
  };

  const saved = async (email: string) => {
    // An accepted recovery code may have signed the user in; the new password is for a fresh sign-in.
    await signOut({ redirect: false });
    const state: GuestNavigationState = { email, notice: PASSWORD_CHANGED_NOTICE };
    await navigate('/login', { replace: true, state });
  };

  return (
    <GuestPage>
      <PasswordResetForm initialEmail={readGuestState(location.state).email ?? ''} onClose={close} onSaved={(email) => void saved(email)} />
      <LanguageSwitchLink />
    </GuestPage>
  );
}
