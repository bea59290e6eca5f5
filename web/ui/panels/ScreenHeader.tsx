import type { ReactNode } from 'react';
import { ControlIcon } from '../icons/ControlIcon';
import './ScreenHeader.css';

export interface ScreenHeaderProps {
  title: ReactNode;
  onBack: () => void;
  backLabel: string;
  right?: ReactNode;
}

/** The header of a screen inside a side panel, with its back button. */
export function ScreenHeader({ title, onBack, backLabel, right }: ScreenHeaderProps) {
  return (
    <div className="ScreenHeader">
      <button type="button" className="ScreenHeader-back" title={backLabel} aria-label={backLabel} onClick={onBack}>
        <ControlIcon name="left" />
      </button>
      <span className="ScreenHeader-title">{title}</span>
      {right !== undefined && <span className="ScreenHeader-right">{right}</span>}
    </div>
  );
}
