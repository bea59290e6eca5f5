import type { ReactNode } from 'react';
import { joinClasses } from '../buttons/Button';
import { ControlIcon } from '../icons/ControlIcon';
import './SelectFrame.css';

export interface SelectCommonProps {
  variant?: 'accent' | 'default';
  size?: 'xl' | 'md';
  fullWidth?: boolean;
  placeholder?: string;
  searchable?: boolean;
  searchPlaceholder?: string;
  disabled?: boolean;
  label?: ReactNode;
  errorMessage?: ReactNode;
  /** Pixels between the trigger and the menu. */
  offset?: number;
  className?: string;
  /** Names the trigger; the menu is "<id>-listbox". */
  id?: string;
}

/** The properties that reach the frame unchanged. */
export type SelectFrameCommon = Pick<SelectCommonProps, 'size' | 'fullWidth' | 'disabled' | 'label' | 'errorMessage' | 'className'>;

interface SelectFrameProps extends SelectFrameCommon {
  kind: 'select' | 'multi';
  id: string;
  variant: 'accent' | 'default';
  open: boolean;
  /** Nothing is selected: the text is the placeholder. */
  showsPlaceholder: boolean;
  text: string;
  triggerRef: React.Ref<HTMLButtonElement>;
  onTriggerClick: () => void;
  onTriggerKeyDown: (event: React.KeyboardEvent<HTMLButtonElement>) => void;
  children: ReactNode;
}

/** The part of a select that stays in the form: label, trigger with its chevron, error. */
export function SelectFrame(props: SelectFrameProps) {
  const { kind, id, variant, size = 'xl', fullWidth = false, disabled = false, label, errorMessage, className, open, showsPlaceholder, text } = props;
  return (
    <div className={joinClasses('SelectFrame', className)} data-full-width={fullWidth || undefined}>
      {label !== undefined && label !== null && (
        <label className="SelectFrame-label" htmlFor={id}>
          {label}
        </label>
      )}
      <button
        ref={props.triggerRef}
        id={id}
        type="button"
        className="SelectFrame-trigger"
        data-kind={kind}
        data-variant={variant}
        data-size={size}
        data-open={open || undefined}
        data-placeholder={showsPlaceholder || undefined}
        disabled={disabled}
        aria-haspopup="listbox"
        aria-expanded={open}
        aria-controls={open ? `${id}-listbox` : undefined}
        onClick={props.onTriggerClick}
        onKeyDown={props.onTriggerKeyDown}
      >
        <span className="SelectFrame-text">{text}</span>
        <span className="SelectFrame-chevron">
          <ControlIcon name="down" />
        </span>
      </button>
      {errorMessage && <div className="SelectFrame-error">{errorMessage}</div>}
      {props.children}
    </div>
  );
}
