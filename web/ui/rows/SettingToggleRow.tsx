import { useId, type ReactNode } from 'react';
import { Switch } from '../fields/Switch';
import './SettingToggleRow.css';

interface SettingToggleRowProps {
  title: ReactNode;
  /** A line under the title that says what the current value means. */
  status?: ReactNode;
  checked: boolean;
  onChange: (checked: boolean) => void;
}

/** A setting that is on or off: its title, its status line and a switch. */
export function SettingToggleRow({ title, status, checked, onChange }: SettingToggleRowProps) {
  const id = useId();
  return (
    <div className="SettingToggleRow">
      <div className="SettingToggleRow-text">
        <span className="SettingToggleRow-title" id={`${id}-title`}>
          {title}
        </span>
        {status !== undefined && (
          <span className="SettingToggleRow-status" id={`${id}-status`}>
            {status}
          </span>
        )}
      </div>
      <Switch
        checked={checked}
        onChange={onChange}
        labelledBy={`${id}-title`}
        describedBy={status !== undefined ? `${id}-status` : undefined}
      />
    </div>
  );
}
