import type { UseFormReturn } from 'react-hook-form';
import { Controller } from 'react-hook-form';
import { useTranslation } from 'react-i18next';
import { i18n } from '../platform/i18n/i18n';
import { DateField, isoDateOf } from '../ui/date-field';
import { TextField } from '../ui/fields/TextField';
import { birthDateError, EARLIEST_BIRTH_YEAR } from './birthDateRules';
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
      <Controller
        control={form.control}
        name="birthday"
        rules={{ validate: (value) => birthDateError(value, new Date()) ?? true }}
        render={({ field }) => (
          <DateField
            {...field}
            // Refused as soon as the field is left with something in it, not only on "Зарегистрироваться".
            onBlur={() => {
              field.onBlur();
              if (field.value !== '') void form.trigger('birthday');
            }}
            min={`${EARLIEST_BIRTH_YEAR}-01-01`}
            max={isoDateOf(new Date())}
            label={t('registerPage.birthDateLabel')}
            errorMessage={formState.errors.birthday?.message}
          />
        )}
      />
      <RegistrationConsents control={form.control} />
    </>
  );
}
