import { useTranslation } from 'react-i18next';
import { i18n } from '../platform/i18n/i18n';
import { PasswordField, type PasswordFieldProps } from '../ui/fields/PasswordField';

/** The password input of an account form, its reveal toggle named in the interface language. */
export function AccountPasswordField(props: PasswordFieldProps) {
  const { t } = useTranslation(undefined, { i18n });
  return <PasswordField revealLabel={t('controls.showPassword')} {...props} />;
}
