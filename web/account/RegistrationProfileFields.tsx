import { useRef } from 'react';
import type { UseFormReturn } from 'react-hook-form';
import { useTranslation } from 'react-i18next';
import { i18n } from '../platform/i18n/i18n';
import { DateField } from '../ui/fields/DateField';
import { TextField } from '../ui/fields/TextField';
import { mergeRefs } from '../ui/fields/mergeRefs';
import { birthDateError, EARLIEST_BIRTH_YEAR, localIsoDate } from './birthDateRules';
import { validateWith } from './formRules';
import { RegistrationConsents } from './RegistrationConsents';
import { registrationRules, type RegistrationValues } from './registrationRules';

/** Display name, date of birth and the consents. */
export function RegistrationProfileFields({ form }: { form: UseFormReturn<RegistrationValues> }) {
  const { t } = useTranslation(undefined, { i18n });
  const { register, formState } = form;
  const birthdayInput = useRef<HTMLInputElement | null>(null);
  const birthday = register('birthday', {
    validate: (value) => birthDateError(value, birthdayInput.current?.validity.badInput ?? false, new Date()) ?? true,
    // Refused as soon as the field is left with something in it, not only on "Зарегистрироваться".
    onBlur: (event: { target: HTMLInputElement }) => {
      if (event.target.value !== '' || event.target.validity.badInput) void form.trigger('birthday');
    },
  });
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
        {...birthday}
        ref={mergeRefs(birthday.ref, birthdayInput)}
        type="date"
        min={`${EARLIEST_BIRTH_YEAR}-01-01`}
        max={localIsoDate(new Date())}
        label={t('registerPage.birthDateLabel')}
        pickerLabel={t('controls.openCalendar')}
        errorMessage={formState.errors.birthday?.message}
      />
      <RegistrationConsents control={form.control} />
    </>
  );
}
