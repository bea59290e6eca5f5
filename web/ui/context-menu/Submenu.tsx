import { useLayoutEffect, useRef, useState, type KeyboardEvent, type ReactNode } from 'react';
import { joinClasses } from '../buttons/Button';
import { ControlIcon } from '../icons/ControlIcon';
import { rectOf, viewportSize } from '../placement/geometry';
import { submenuKeyAction } from './menuKeys';
import { INITIAL_SUBMENU_PLACEMENT, placeSubmenu, sameSubmenuPlacement } from './menuPlacement';

export interface SubmenuProps {
  label: ReactNode;
  /** The panel's contents. */
  children?: ReactNode;
  disabled?: boolean;
  className?: string;
}

/** A menu item that opens a second panel beside it, on hover, click or the right arrow key. */
export function Submenu({ label, children, disabled = false, className }: SubmenuProps) {
  const [open, setOpen] = useState(false);
  const [placement, setPlacement] = useState(INITIAL_SUBMENU_PLACEMENT);
  const itemRef = useRef<HTMLDivElement>(null);
  const panelRef = useRef<HTMLDivElement>(null);

  useLayoutEffect(() => {
    const item = itemRef.current;
    const panel = panelRef.current;
    if (!open || !item || !panel) return;
    const next = placeSubmenu(rectOf(item), { width: panel.offsetWidth, height: panel.scrollHeight }, viewportSize());
    setPlacement((current) => (sameSubmenuPlacement(current, next) ? current : next));
  }, [open]);

  const row = (
    <>
      <span className="Submenu-label">{label}</span>
      <ControlIcon name="right" size="md" />
    </>
  );

  if (disabled) {
    return (
      <div role="menuitem" className={joinClasses('MenuItem Submenu-item', className)} tabIndex={-1} aria-disabled>
        {row}
      </div>
    );
  }

  const onKeyDown = (event: KeyboardEvent) => {
    const action = submenuKeyAction(event.key);
    if (action === 'open') {
      event.preventDefault();
      setOpen(true);
    } else if (action === 'close') {
      setOpen(false);
    }
  };

  return (
    <div className="Submenu" onMouseEnter={() => setOpen(true)} onMouseLeave={() => setOpen(false)}>
      <div
        ref={itemRef}
        role="menuitem"
        className={joinClasses('MenuItem Submenu-item', className)}
        tabIndex={0}
        aria-haspopup="menu"
        aria-expanded={open}
        aria-disabled={false}
        onClick={() => setOpen((current) => !current)}
        onKeyDown={onKeyDown}
      >
        {row}
      </div>
      {open && (
        <div
          ref={panelRef}
          role="menu"
          className="Submenu-panel"
          data-side={placement.toLeft ? 'left' : 'right'}
          style={{ top: placement.offsetY, maxHeight: placement.maxHeight }}
        >
          {children}
        </div>
      )}
    </div>
  );
}
