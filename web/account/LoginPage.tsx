import { useEffect } from 'react';
import { useLocation, useNavigate } from 'react-router';
import { t } from '../platform/i18n/i18n';
import { confirm } from '../ui/modal/confirmDialogStore';
import { GuestPage } from './GuestPage';
import { LoginForm } from './LoginForm';
import { readGuestState } from './navigationState';

/** The sign-in page ("/login", "/reset"); after a password reset it says so once. */
export function LoginPage() {
  const location = useLocation();
  const navigate = useNavigate();
  const { notice } = readGuestState(location.state);

  useEffect(() => {
    if (!notice) return;
    void confirm({
      title: t('loginPage.passwordChanged.title'),
      description: t('loginPage.passwordChanged.description'),
      confirmLabel: t('authErrors.okButton'),
      showCancel: false,
    });
    // Dropping the state keeps a reload or a way back from showing the notice again.
    void navigate('/login', { replace: true });
  }, [notice, navigate]);

  return (
    <GuestPage>
      <LoginForm />
    </GuestPage>
  );
}
