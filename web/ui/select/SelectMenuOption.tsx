import type { HTMLAttributes } from 'react';

interface SelectMenuOptionProps extends HTMLAttributes<HTMLDivElement> {
  selected: boolean;
  active: boolean;
  disabled?: boolean;
  /** The pointer entered an enabled option: it becomes the active one. */
  onHover: () => void;
}

/** One row of a select's list box; a disabled row is never shown active. */
export function SelectMenuOption({ selected, active, disabled, onHover, ...row }: SelectMenuOptionProps) {
  return (
    <div
      className="SelectMenu-option"
      role="option"
      aria-selected={selected}
      data-active={(active && !disabled) || undefined}
      data-disabled={disabled || undefined}
      onMouseEnter={() => !disabled && onHover()}
      {...row}
    />
  );
}
