import { useEffect, useRef } from 'react';
import { ControlIcon } from '../icons/ControlIcon';
import { CheckToggle, type CheckToggleProps } from './CheckToggle';
import './Checkbox.css';

export interface CheckboxProps extends CheckToggleProps {
  indeterminate?: boolean;
  /** Fill of a checked box; the accent colour when absent. */
  color?: string;
}

/** Check box; indeterminate shows a bar, even when also checked. */
export function Checkbox({ indeterminate = false, color, ...props }: CheckboxProps) {
  const inputRef = useRef<HTMLInputElement>(null);
  useEffect(() => {
    if (inputRef.current) inputRef.current.indeterminate = indeterminate;
  }, [indeterminate]);
  const state = indeterminate ? 'indeterminate' : props.checked ? 'checked' : 'unchecked';
  return (
    <CheckToggle
      {...props}
      kind="checkbox"
      state={state}
      inputRef={inputRef}
      style={color ? ({ '--checkbox-color': color } as React.CSSProperties) : undefined}
      control={
        <span className="Checkbox-box" aria-hidden="true">
          {indeterminate ? <span className="Checkbox-bar" /> : <span className="Checkbox-mark"><ControlIcon name="checkbox" /></span>}
        </span>
      }
    />
  );
}
