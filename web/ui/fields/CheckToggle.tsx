import { useId, type ReactNode, type Ref } from 'react';
import './VisuallyHidden.css';
import './CheckToggle.css';

export interface CheckToggleProps {
  checked: boolean;
  onChange: (checked: boolean) => void;
  label?: ReactNode;
  disabled?: boolean;
  id?: string;
  name?: string;
  /** Names a toggle without its own label by the id of text beside it. */
  labelledBy?: string;
  describedBy?: string;
}

interface CheckToggleFrame {
  kind: 'switch' | 'checkbox';
  control: ReactNode;
  inputRef?: Ref<HTMLInputElement>;
  style?: React.CSSProperties;
  state: string;
}

/**
 * A label around a visually hidden checkbox, its drawn control and the label text, so a click
 * anywhere on it toggles. Shared by the switch and the check box.
 */
export function CheckToggle({
  checked,
  onChange,
  label,
  disabled = false,
  id,
  name,
  labelledBy,
  describedBy,
  kind,
  control,
  inputRef,
  style,
  state,
}: CheckToggleProps & CheckToggleFrame) {
  const generatedId = useId();
  return (
    <label className="CheckToggle" data-kind={kind} data-state={state} data-disabled={disabled || undefined} style={style}>
      <input
        ref={inputRef}
        className="CheckToggle-input VisuallyHidden"
        type="checkbox"
        role={kind === 'switch' ? 'switch' : undefined}
        id={id ?? generatedId}
        name={name}
        aria-labelledby={labelledBy}
        aria-describedby={describedBy}
        checked={checked}
        disabled={disabled}
        onChange={(event) => onChange(event.target.checked)}
      />
      {control}
      {label !== undefined && label !== null && <span className="CheckToggle-label">{label}</span>}
    </label>
  );
}
