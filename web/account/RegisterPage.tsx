import { LanguageSwitchLink } from '../platform/i18n/LanguageSwitchLink';
import { GuestPage } from './GuestPage';
import { RegistrationStepper } from './RegistrationStepper';

/** The registration page ("/register"). */
export function RegisterPage() {
  return (
    <GuestPage>
      <RegistrationStepper />
      <LanguageSwitchLink />
    </GuestPage>
  );
}
