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

  return {
    open,
    setOpen,
    close,
    activeIndex,
    setActiveIndex,
    query,
    setQuery,
    filtered,
    position,
    triggerRef,
    menuRef,
    searchRef,
  };
}

export type SelectMenuState<T> = ReturnType<typeof useSelectMenu<T>>;

/** Keys that open a closed trigger. */
export const OPENING_KEYS = new Set(['Enter', ' ', 'ArrowDown', 'ArrowUp']);
