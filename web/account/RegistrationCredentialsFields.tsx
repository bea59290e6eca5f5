import type { UseFormReturn } from 'react-hook-form';
import { useTranslation } from 'react-i18next';
import { i18n } from '../platform/i18n/i18n';
import { RichTranslation } from '../platform/i18n/RichTranslation';
import { AccountPasswordField } from './AccountPasswordField';
import { EmailField } from './EmailField';
import { validateWith } from './formRules';
import { LoginLink } from './GuestLinks';
import { registrationRules, type RegistrationValues } from './registrationRules';
import './GuestLinks.css';

/** E-mail, password and its repeat, then the way to the sign-in page. */
export function RegistrationCredentialsFields({ form }: { form: UseFormReturn<RegistrationValues> }) {
  const { t } = useTranslation(undefined, { i18n });
  const { register, formState } = form;
  return (
    <>
      <EmailField
        {...register('email', validateWith(registrationRules.email))}
        label={t('registerPage.emailLabel')}
        autoFocus
        errorMessage={formState.errors.email?.message}
      />
      <AccountPasswordField
        {...register('password', validateWith(registrationRules.password))}
        label={t('registerPage.passwordLabel')}
        autoComplete="new-password"
        errorMessage={formState.errors.password?.message}
      />
      <AccountPasswordField
        {...register('passwordRepeat', validateWith(registrationRules.passwordRepeat))}
        label={t('registerPage.passwordRepeatLabel')}
        autoComplete="new-password"
        errorMessage={formState.errors.passwordRepeat?.message}
      />
      <div className="GuestLinkLine">
        <RichTranslation i18nKey="registerPage.alreadyHaveAnAccount" components={{ a: <LoginLink /> }} />
      </div>
    </>
  );
}
