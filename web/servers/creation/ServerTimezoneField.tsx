import type { ReactNode } from 'react';
import { findTimeZoneGroup, timeZoneOptions } from '../../data/dates/timeZones';
import { i18n } from '../../platform/i18n/i18n';
import { Select } from '../../ui/select/Select';
import { useTranslation } from 'react-i18next';

interface ServerTimezoneFieldProps {
  value?: string | null;
  onChange: (zone: string) => void;
  label?: ReactNode;
  disabled?: boolean;
}

export function ServerTimezoneField({ value, onChange, label, disabled }: ServerTimezoneFieldProps) {
  const { t } = useTranslation(undefined, { i18n });
  const translate = i18n.getFixedT(null, 'timezones');
  return (
    <Select
      fullWidth
      searchable
      label={label ?? t('serverCreation.timezone')}
      disabled={disabled}
      options={timeZoneOptions((zone) => translate(zone))}
      value={findTimeZoneGroup(value)}
      onChange={(zone) => onChange(String(zone))}
      placeholder={t('serverCreation.timezonePlaceholder')}
      searchPlaceholder={t('serverCreation.timezoneSearch')}
    />
  );
}
