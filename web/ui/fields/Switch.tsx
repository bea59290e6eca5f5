import { CheckToggle, type CheckToggleProps } from './CheckToggle';
import './Switch.css';

/** On/off switch. */
export function Switch(props: CheckToggleProps) {
  return (
    <CheckToggle
      {...props}
      kind="switch"
      state={props.checked ? 'on' : 'off'}
      control={
        <span className="Switch-track" aria-hidden="true">
          <span className="Switch-thumb" />
        </span>
      }
    />
  );
}
