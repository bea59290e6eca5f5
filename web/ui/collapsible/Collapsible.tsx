import type { ReactNode } from 'react';
import { joinClasses } from '../buttons/Button';
import { ControlIcon } from '../icons/ControlIcon';
import { useControllableState } from '../popover/useControllableState';
import './Collapsible.css';

export interface CollapsibleProps {
  header?: ReactNode;
  /** Shown instead of `header` while open. */
  headerOpen?: ReactNode;
  /** Shown instead of `header` while closed. */
  headerClosed?: ReactNode;
  children?: ReactNode;
  defaultOpen?: boolean;
  /** Controls the state when given. */
  open?: boolean;
  onToggle?: (open: boolean) => void;
  headerClassName?: string;
}

/** A section that opens and closes under its header; closed, its children are not rendered. */
export function Collapsible({ header, headerOpen, headerClosed, children, defaultOpen = true, open: openProp, onToggle, headerClassName }: CollapsibleProps) {
  const [open, setOpen] = useControllableState(openProp, defaultOpen, onToggle);
  const shownHeader = open ? (headerOpen ?? header) : (headerClosed ?? header);
  return (
    <div className="Collapsible" data-open={open || undefined}>
      <button type="button" className={joinClasses('Collapsible-header', headerClassName)} aria-expanded={open} onClick={() => setOpen(!open)}>
        {shownHeader}
        <span className="Collapsible-chevron">
          <ControlIcon name="down" />
        </span>
      </button>
      {open && children}
    </div>
  );
}
