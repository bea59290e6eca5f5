import { useCallback, useLayoutEffect, useRef, useState } from 'react';
import { rectOf, viewportSize } from '../placement/geometry';
import { computeSelectMenuPosition, type SelectMenuPosition } from '../placement/selectMenuPosition';
import { useOutsidePointerDown } from '../placement/useOutsidePointerDown';
import { useViewportFollow } from '../placement/useViewportFollow';
import { filterOptions } from './selectOptions';

interface SelectMenuConfig<T> {
  options: readonly T[];
  textOf: (option: T) => string;
  offset: number;
  /** A select list ignores scrolls of its own option list; a multi-select follows them too. */
  ignoreOwnScroll: boolean;
}

/** Open state, active option, query and placement shared by the select and the multi-select. */
export function useSelectMenu<T>({ options, textOf, offset, ignoreOwnScroll }: SelectMenuConfig<T>) {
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

  /** The search row of the menu, when the select is searchable. */
  const searchRow = (searchable: boolean, placeholder: string) =>
    searchable ? { placeholder, query, setQuery, inputRef: searchRef } : undefined;

  return {
    open,
    setOpen,
    close,
    activeIndex,
    setActiveIndex,
    setQuery,
    filtered,
    menuKeyHandler,
    searchRow,
    position,
    triggerRef,
    menuRef,
    searchRef,
  };
}

export type SelectMenuState<T> = ReturnType<typeof useSelectMenu<T>>;

/** Keys that open a closed trigger. */
export const OPENING_KEYS = new Set(['Enter', ' ', 'ArrowDown', 'ArrowUp']);
