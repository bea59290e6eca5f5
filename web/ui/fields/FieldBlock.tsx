import type { ReactNode } from 'react';
import { joinClasses } from '../buttons/Button';
import './FieldBlock.css';

export interface FieldBlockProps {
  label?: ReactNode;
  /** The control's id, which the label names. */
  labelFor?: string;
  /** Render the label row even without a label, so fields in a row line up. */
  keepLabelRow?: boolean;
  description?: ReactNode;
  errorMessage?: ReactNode;
  className?: string;
  style?: React.CSSProperties;
  children: ReactNode;
}

/** Label above, control, then the description (only while there is no error) or the error. */
export function FieldBlock({ label, labelFor, keepLabelRow, description, errorMessage, className, style, children }: FieldBlockProps) {
  const showLabel = keepLabelRow || (label !== undefined && label !== null && label !== '');
  return (
    <div className={joinClasses('FieldBlock', className)} style={style}>
      {showLabel && (
        <label className="FieldBlock-label" htmlFor={labelFor}>
          {label}
        </label>
      )}
      {children}
      {errorMessage ? (
        <div className="FieldBlock-error" role="alert">
          {errorMessage}
        </div>
      ) : (
        description && <div className="FieldBlock-description">{description}</div>
      )}
    </div>
  );
}
