import type { ReactNode } from 'react';
import { ControlIcon } from '../icons/ControlIcon';
import './PillButton.css';
import './ToggleChip.css';

export interface ToggleChipProps {
  checked: boolean;
  onChange: (checked: boolean) => void;
  label: ReactNode;
  disabled?: boolean;
}

/** An on/off pill with a round check mark; it keeps no state of its own. */
export function ToggleChip({ checked, onChange, label, disabled = false }: ToggleChipProps) {
  return (
    <button
      type="button"
      className="PillButton ToggleChip"
      aria-pressed={checked}
      data-checked={checked || undefined}
      disabled={disabled}
      onClick={() => onChange(!checked)}
    >
      <span className="ToggleChip-mark" aria-hidden="true">
        {checked && <ControlIcon name="checkbox" size="sm" />}
      </span>
      <span className="ToggleChip-label">{label}</span>
    </button>
  );
}
