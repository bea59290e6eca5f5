import type { UseFormReturn } from 'react-hook-form';
import { useTranslation } from 'react-i18next';
import { i18n } from '../platform/i18n/i18n';
import { DateField } from '../ui/fields/DateField';
import { TextField } from '../ui/fields/TextField';
import { validateWith } from './formRules';
import { RegistrationConsents } from './RegistrationConsents';
import { registrationRules, type RegistrationValues } from './registrationRules';

/** Display name, date of birth and the consents. */
export function RegistrationProfileFields({ form }: { form: UseFormReturn<RegistrationValues> }) {
  const { t } = useTranslation(undefined, { i18n });
  const { register, formState } = form;
  return (
    <>
      <TextField
        {...register('display_name', validateWith(registrationRules.display_name))}
        label={t('registerPage.displayNameLabel')}
        autoFocus
        placeholder="awesome_nickname"
        errorMessage={formState.errors.display_name?.message}
      />
      <DateField
        {...register('birthday', validateWith(registrationRules.birthday))}
        type="date"
        label={t('registerPage.birthDateLabel')}
        pickerLabel={t('controls.openCalendar')}
        errorMessage={formState.errors.birthday?.message}
      />
      <RegistrationConsents control={form.control} />
    </>
  );
}
