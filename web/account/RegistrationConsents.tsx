import { Controller, type Control } from 'react-hook-form';
import { RichTranslation } from '../platform/i18n/RichTranslation';
import { Checkbox } from '../ui/fields/Checkbox';
import { FieldBlock } from '../ui/fields/FieldBlock';
import { ConsentLink } from './ConsentLink';
import { consentError, type RegistrationValues } from './registrationRules';
import './RegistrationConsents.css';

type ConsentName = 'consentPrivacy' | 'consentTerms' | 'consentMarketing';

const CONSENTS: ReadonlyArray<readonly [ConsentName, string]> = [
  ['consentPrivacy', 'registerPage.consents.privacy'],
  ['consentTerms', 'registerPage.consents.terms'],
  ['consentMarketing', 'registerPage.consents.marketing'],
];

/** The privacy and terms consents (both required) and the optional mailing consent, each with its error under it. */
export function RegistrationConsents({ control }: { control: Control<RegistrationValues> }) {
  return (
    <div className="RegistrationConsents">
      {CONSENTS.map(([name, labelKey]) => (
        <Controller
          key={name}
          name={name}
          control={control}
          rules={name === 'consentMarketing' ? undefined : { validate: (ticked) => consentError(name, ticked === true) ?? true }}
          render={({ field, fieldState }) => (
            <FieldBlock errorMessage={fieldState.error?.message}>
              <Checkbox
                name={field.name}
                checked={field.value === true}
                onChange={field.onChange}
                label={<RichTranslation i18nKey={labelKey} components={{ a: <ConsentLink /> }} />}
              />
            </FieldBlock>
          )}
        />
      ))}
    </div>
  );
}
