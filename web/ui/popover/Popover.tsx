import { useCallback, useId, useLayoutEffect, useRef, useState, type ReactNode } from 'react';
import { joinClasses } from '../buttons/Button';
import { rectOf, viewportSize, type AnchorRect, type Position } from '../placement/geometry';
import { Floating } from '../placement/Floating';
import { computePopoverPosition, type PopoverPlacement } from '../placement/popoverPosition';
import { useDocumentEscape } from '../placement/useDocumentEscape';
import { useOutsidePointerDown } from '../placement/useOutsidePointerDown';
import { useViewportFollow } from '../placement/useViewportFollow';
import { useControllableState } from './useControllableState';
import './Popover.css';

export interface PopoverTriggerProps {
  ref: React.RefCallback<HTMLElement>;
  onClick: () => void;
  'aria-haspopup': 'dialog';
  'aria-expanded': boolean;
  'aria-controls': string;
}

export interface PopoverProps {
  /** Receives the properties to spread onto the element that anchors the panel. */
  trigger?: (props: PopoverTriggerProps) => ReactNode;
  /** Anchors the panel to a rectangle instead of a trigger. */
  anchorRect?: AnchorRect;
  children?: ReactNode;
  open?: boolean;
  defaultOpen?: boolean;
  onOpenChange?: (open: boolean) => void;
  placement?: PopoverPlacement;
  offset?: number;
  closeOnClickOutside?: boolean;
  closeOnEsc?: boolean;
  className?: string;
  style?: React.CSSProperties;
}

/** A small floating panel anchored to its trigger or to a rectangle. */
export function Popover({
  trigger,
  anchorRect,
  children,
  open: openProp,
  defaultOpen = false,
  onOpenChange,
  placement = 'bottom-start',
  offset = 8,
  closeOnClickOutside = true,
  closeOnEsc = true,
  className,
  style,
}: PopoverProps) {
  const [open, setOpen] = useControllableState(openProp, defaultOpen, onOpenChange);
  const panelId = useId();
  const triggerRef = useRef<HTMLElement | null>(null);
  const panelRef = useRef<HTMLDivElement>(null);
  const [position, setPosition] = useState<Position | null>(null);

  const place = useCallback(() => {
    const anchor = anchorRect ?? (triggerRef.current ? rectOf(triggerRef.current) : null);
    const panel = panelRef.current;
    if (!anchor || !panel) return;
    const { width, height } = rectOf(panel);
    setPosition(computePopoverPosition(anchor, { width, height }, viewportSize(), placement, offset));
  }, [anchorRect, placement, offset]);

  useLayoutEffect(() => {
    if (open) place();
    else setPosition(null);
  }, [open, place]);

  useViewportFollow(open, place);
  useOutsidePointerDown(open && closeOnClickOutside, [triggerRef, panelRef], () => setOpen(false));

  useDocumentEscape(open && closeOnEsc, () => setOpen(false));

  const setTriggerElement = useCallback((element: HTMLElement | null) => {
    triggerRef.current = element;
  }, []);

  return (
    <>
      {trigger?.({
        ref: setTriggerElement,
        onClick: () => setOpen(!open),
        'aria-haspopup': 'dialog',
        'aria-expanded': open,
        'aria-controls': panelId,
      })}
      {open && (
        <Floating
          ref={panelRef}
          position={position}
          id={panelId}
          role="dialog"
          aria-modal="false"
          className={joinClasses('Popover', className)}
          data-placement={placement}
          style={style}
        >
          {children}
        </Floating>
      )}
    </>
  );
}
