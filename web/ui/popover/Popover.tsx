import { useCallback, useEffect, useId, useLayoutEffect, useRef, useState, type ReactNode } from 'react';
import { joinClasses } from '../buttons/Button';
import { rectOf, viewportSize, type AnchorRect, type Position } from '../placement/geometry';
import { FLOATING_Z, UNMEASURED_POSITION } from '../placement/layers';
import { computePopoverPosition, type PopoverPlacement } from '../placement/popoverPosition';
import { useOutsidePointerDown } from '../placement/useOutsidePointerDown';
import { useViewportFollow } from '../placement/useViewportFollow';
import { Portal } from '../portal/Portal';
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

  useEffect(() => {
    if (!open || !closeOnEsc) return;
    const onKeyDown = (event: KeyboardEvent) => {
      if (event.key === 'Escape') setOpen(false);
    };
    document.addEventListener('keydown', onKeyDown);
    return () => document.removeEventListener('keydown', onKeyDown);
  }, [open, closeOnEsc, setOpen]);

  const setTriggerElement = useCallback((element: HTMLElement | null) => {
    triggerRef.current = element;
  }, []);

  const shownAt = position ?? UNMEASURED_POSITION;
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
        <Portal>
          <div
            ref={panelRef}
            id={panelId}
            role="dialog"
            aria-modal="false"
            className={joinClasses('Popover', className)}
            data-placement={placement}
            style={{ top: shownAt.top, left: shownAt.left, zIndex: FLOATING_Z, ...style }}
          >
            {children}
          </div>
        </Portal>
      )}
    </>
  );
}
