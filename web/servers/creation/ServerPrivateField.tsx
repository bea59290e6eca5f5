import { useId } from 'react';
import { Switch } from '../../ui/fields/Switch';
import './serverForm.css';

interface ServerPrivateFieldProps {
  checked: boolean;
  onChange: (checked: boolean) => void;
  label?: string;
}

export function ServerPrivateField({ checked, onChange, label = 'Приватный сервер' }: ServerPrivateFieldProps) {
  const labelId = useId();
  return (
    <div className="ServerPrivateField">
      <span className="ServerForm-label" id={labelId}>
        {label}
      </span>
      <Switch checked={checked} onChange={onChange} labelledBy={labelId} />
    </div>
  );
}
