import { useId } from 'react';
import { Switch } from '../../ui/fields/Switch';
import { useTranslation } from 'react-i18next';
import { i18n } from '../../platform/i18n/i18n';
import './serverForm.css';

interface ServerPrivateFieldProps {
  checked: boolean;
  onChange: (checked: boolean) => void;
  label?: string;
}

export function ServerPrivateField({ checked, onChange, label }: ServerPrivateFieldProps) {
  const { t } = useTranslation(undefined, { i18n });
  const labelId = useId();
  return (
    <div className="ServerPrivateField">
      <span className="ServerForm-label" id={labelId}>
        {label ?? t('serverCreation.private')}
      </span>
      <Switch checked={checked} onChange={onChange} labelledBy={labelId} />
    </div>
  );
}
