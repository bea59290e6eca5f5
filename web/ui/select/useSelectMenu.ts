import { useCallback, useId, useLayoutEffect, useRef, useState } from 'react';
import { rectOf, viewportSize } from '../placement/geometry';
import { computeSelectMenuPosition, type SelectMenuPosition } from '../placement/selectMenuPosition';
import { useOutsidePointerDown } from '../placement/useOutsidePointerDown';
import { useViewportFollow } from '../placement/useViewportFollow';
import { filterOptions } from './selectOptions';

/** Keys that open a closed trigger. */
const OPENING_KEYS = new Set(['Enter', ' ', 'ArrowDown', 'ArrowUp']);

interface SelectMenuConfig<T> {
  /** Names the trigger; a generated id when absent. */
  id: string | undefined;
  options: readonly T[];
  textOf: (option: T) => string;
  offset: number;
  /** A select list ignores scrolls of its own option list; a multi-select follows them too. */
  ignoreOwnScroll: boolean;
}

/** Open state, active option, query and placement shared by the select and the multi-select. */
export function useSelectMenu<T>({ id, options, textOf, offset, ignoreOwnScroll }: SelectMenuConfig<T>) {
  const generatedId = useId();
  const triggerId = id ?? generatedId;
  const [open, setOpen] = useState(false);
  const [activeIndex, setActiveIndex] = useState(-1);
  const [query, setQueryState] = useState('');
  const [position, setPosition] = useState<SelectMenuPosition | null>(null);
  const triggerRef = useRef<HTMLButtonElement>(null);
  const menuRef = useRef<HTMLDivElement>(null);
  const searchRef = useRef<HTMLInputElement>(null);

  const filtered = filterOptions(options, query, textOf);

  const place = useCallback(() => {
    const trigger = triggerRef.current;
    const menu = menuRef.current;
    if (!trigger || !menu) return;
    const { width, height } = rectOf(menu);
    setPosition(computeSelectMenuPosition(rectOf(trigger), { width, height }, viewportSize(), offset));
  }, [offset]);

  useLayoutEffect(() => {
    if (open) place();
  }, [open, filtered.length, place]);

  useViewportFollow(open, place, ignoreOwnScroll ? menuRef : undefined);

  const close = useCallback(() => {
    setOpen(false);
    setActiveIndex(-1);
    setQueryState('');
    setPosition(null);
  }, []);

  useOutsidePointerDown(open, [triggerRef, menuRef], close);

  const setQuery = (text: string) => {
    setQueryState(text);
    setActiveIndex(-1);
  };

  /** Keys inside the open menu, search input included: arrows move, Enter acts, Escape goes back to the trigger. */
  const menuKeyHandler =
    (move: (step: 1 | -1) => void, activate: () => void) => (event: React.KeyboardEvent) => {
      if (event.key === 'ArrowDown' || event.key === 'ArrowUp') {
        event.preventDefault();
        move(event.key === 'ArrowDown' ? 1 : -1);
      } else if (event.key === 'Enter') {
        event.preventDefault();
        activate();
      } else if (event.key === 'Escape') {
        event.preventDefault();
        close();
        triggerRef.current?.focus();
      }
    };

  /**
   * The frame's trigger wiring: a click toggles the menu, an opening key opens a closed one, and
   * `whileOpen` gets the keys pressed on the trigger while the menu is open.
   */
  const frameProps = (openMenu: () => void, whileOpen?: (event: React.KeyboardEvent<HTMLButtonElement>) => void) => ({
    id: triggerId,
    open,
    triggerRef,
    onTriggerClick: () => (open ? close() : openMenu()),
    onTriggerKeyDown: (event: React.KeyboardEvent<HTMLButtonElement>) => {
      if (open) {
        whileOpen?.(event);
      } else if (OPENING_KEYS.has(event.key)) {
        event.preventDefault();
        openMenu();
      }
    },
  });

  /** The list box's placement, its search row when the select is searchable, and its empty state. */
  const menuProps = (searchable: boolean, searchPlaceholder: string) => ({
    id: triggerId,
    position,
    menuRef,
    search: searchable ? { placeholder: searchPlaceholder, query, setQuery, inputRef: searchRef } : undefined,
    empty: filtered.length === 0,
  });

  return {
    open,
    setOpen,
    close,
    activeIndex,
    setActiveIndex,
    filtered,
    menuKeyHandler,
    frameProps,
    menuProps,
    position,
    triggerRef,
    menuRef,
    searchRef,
  };
}
