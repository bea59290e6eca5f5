import { useForm, useWatch } from 'react-hook-form';
import { useTranslation } from 'react-i18next';
import { Link, useLocation, useNavigate } from 'react-router';
import { resetSessionExpiredNotice } from '../data/api/sessionExpiry';
import { useSessionStore } from '../data/session/useSessionStore';
import { commands } from '../platform/bridge/bindings';
import { switchGuestLanguage } from '../platform/i18n/guestLanguage';
import { i18n } from '../platform/i18n/i18n';
import { RichTranslation } from '../platform/i18n/RichTranslation';
import { FormCard } from '../ui/fields/FormCard';
import { AccountPasswordField } from './AccountPasswordField';
import { toAuthError } from './authErrors';
import { BusyButton } from './BusyButton';
import { EmailField } from './EmailField';
import { EMAIL_PATTERN, validateWith } from './formRules';
import { RegisterLink } from './GuestLinks';
import { loginRules, type LoginValues } from './loginRules';
import { readGuestState } from './navigationState';
import { showAuthError } from './showAuthError';
import './GuestLinks.css';
import './LoginForm.css';

/** The recovery page gets the typed address only when it looks like one. */
function recoveryState(email: string) {
  const trimmed = email.trim();
  return EMAIL_PATTERN.test(trimmed) ? { email: trimmed } : undefined;
}

/** E-mail and password; a failure is shown in the error dialog and leaves both fields as typed. */
export function LoginForm() {
  const { t } = useTranslation(undefined, { i18n });
  const navigate = useNavigate();
  const location = useLocation();
  const fetchMe = useSessionStore((state) => state.fetchMe);
  const { register, handleSubmit, control, formState } = useForm<LoginValues>({
    mode: 'onSubmit',
    defaultValues: { email: readGuestState(location.state).email ?? '', password: '' },
  });
  const email = useWatch({ control, name: 'email' });

  const signIn = async ({ email, password }: LoginValues) => {
    try {
      // The address goes as typed: the identity server decides what it accepts.
      const answer = await commands.login(email, password);
      if (answer.status === 'error') {
        void showAuthError(toAuthError(answer.error));
        return;
      }
    } catch (failure) {
      void showAuthError(toAuthError(failure));
      return;
    }
    resetSessionExpiredNotice();
    await fetchMe();
    await navigate('/', { replace: true });
  };

  return (
    <FormCard>
      <form className="LoginForm" data-testid="login-form" noValidate onSubmit={handleSubmit(signIn)}>
        <div className="LoginForm-header">
          <h1 className="LoginForm-title">{t('loginPage.title')}</h1>
          <button type="button" className="LoginForm-language" onClick={switchGuestLanguage}>
            {t('loginPage.switchLanguage')}
          </button>
        </div>
        <EmailField
          {...register('email', validateWith(loginRules.email))}
          label={t('loginPage.emailLabel')}
          autoFocus
          errorMessage={formState.errors.email?.message}
        />
        <AccountPasswordField
          {...register('password', validateWith(loginRules.password))}
          label={t('loginPage.passwordLabel')}
          autoComplete="current-password"
          errorMessage={formState.errors.password?.message}
        />
        <Link className="LoginForm-forgot" to="/password-reset" state={recoveryState(email)}>
          {t('loginPage.forgotPassword')}
        </Link>
        <BusyButton busy={formState.isSubmitting}>{t('loginPage.submitButton')}</BusyButton>
        <div className="GuestLinkLine">
          <RichTranslation i18nKey="loginPage.registerLink" components={{ a: <RegisterLink /> }} />
        </div>
      </form>
    </FormCard>
  );
}
