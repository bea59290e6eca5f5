import {
  useEffect,
  useId,
  useLayoutEffect,
  useMemo,
  useRef,
  useState,
  type CSSProperties,
  type MouseEvent,
  type ReactNode,
  type TouchEvent,
} from 'react';
import { joinClasses } from '../buttons/Button';
import { Floating } from '../placement/Floating';
import { viewportSize, type Position } from '../placement/geometry';
import { useDocumentEscape } from '../placement/useDocumentEscape';
import { useControllableState } from '../popover/useControllableState';
import { MenuContext } from './MenuContext';
import { placeContextMenu, type Point } from './menuPlacement';
import './ContextMenu.css';

/** Spread onto the element that opens the menu. */
export interface ContextMenuTriggerProps {
  onContextMenu: (event: MouseEvent) => void;
  onTouchStart: (event: TouchEvent) => void;
  onTouchEnd: () => void;
  onTouchMove: () => void;
  'aria-haspopup': 'menu';
}

export interface ContextMenuProps {
  trigger: (props: ContextMenuTriggerProps) => ReactNode;
  children?: ReactNode;
  /** When given, the menu shows exactly this state. */
  open?: boolean;
  onOpenChange?: (open: boolean) => void;
  closeOnClickOutside?: boolean;
  closeOnEsc?: boolean;
  longPressDuration?: number;
  className?: string;
  style?: CSSProperties;
}

const VIBRATION_MS = 50;

/** A menu at the pointer, opened by a right click or a long press on the trigger. */
export function ContextMenu({
  trigger,
  children,
  open,
  onOpenChange,
  closeOnClickOutside = true,
  closeOnEsc = true,
  longPressDuration = 500,
  className,
  style,
}: ContextMenuProps) {
  const [isOpen, setOpen] = useControllableState(open, false, onOpenChange);
  const [anchor, setAnchor] = useState<Point>({ x: 0, y: 0 });
  const [position, setPosition] = useState<Position | null>(null);
  const panelRef = useRef<HTMLDivElement>(null);
  const pressTimer = useRef<ReturnType<typeof setTimeout> | undefined>(undefined);
  const fingerMoved = useRef(false);
  const menuId = useId();
  const latestSetOpen = useRef(setOpen);
  latestSetOpen.current = setOpen;

  const openAt = (point: Point) => {
    setAnchor(point);
    setOpen(true);
  };

  const stopPressTimer = () => clearTimeout(pressTimer.current);
  useEffect(() => stopPressTimer, []);

  const triggerProps: ContextMenuTriggerProps = {
    onContextMenu: (event) => {
      event.preventDefault();
      event.stopPropagation();
      openAt({ x: event.clientX, y: event.clientY });
    },
    onTouchStart: (event) => {
      fingerMoved.current = false;
      const touch = event.touches[0];
      const start = { x: touch?.clientX ?? 0, y: touch?.clientY ?? 0 };
      stopPressTimer();
      pressTimer.current = setTimeout(() => {
        if (fingerMoved.current) return;
        navigator.vibrate?.(VIBRATION_MS);
        openAt(start);
      }, longPressDuration);
    },
    onTouchMove: () => {
      fingerMoved.current = true;
      stopPressTimer();
    },
    onTouchEnd: stopPressTimer,
    'aria-haspopup': 'menu',
  };

  // Placed before paint after every opening or new anchor.
  useLayoutEffect(() => {
    if (!isOpen) {
      setPosition(null);
      return;
    }
    const panel = panelRef.current;
    const size = panel ? { width: panel.offsetWidth, height: panel.offsetHeight } : null;
    setPosition(placeContextMenu(anchor, size, viewportSize()));
  }, [isOpen, anchor]);

  useEffect(() => {
    if (!isOpen || !closeOnClickOutside) return;
    const onPointerDown = (event: PointerEvent) => {
      if (event.target instanceof Node && panelRef.current?.contains(event.target)) return;
      latestSetOpen.current(false);
    };
    // Deferred, so the interaction that opened the menu does not close it.
    const arm = setTimeout(() => document.addEventListener('pointerdown', onPointerDown, true), 0);
    return () => {
      clearTimeout(arm);
      document.removeEventListener('pointerdown', onPointerDown, true);
    };
  }, [isOpen, closeOnClickOutside]);

  useDocumentEscape(isOpen && closeOnEsc, () => latestSetOpen.current(false));

  const menuContext = useMemo(() => ({ close: () => latestSetOpen.current(false) }), []);

  return (
    <>
      {trigger(triggerProps)}
      {isOpen && (
        <Floating ref={panelRef} position={position} id={menuId} role="menu" className={joinClasses('ContextMenu', className)} style={style}>
          <MenuContext.Provider value={menuContext}>{children}</MenuContext.Provider>
        </Floating>
      )}
    </>
  );
}
