import type { HTMLAttributes, Ref } from 'react';
import { Portal } from '../portal/Portal';
import type { Position } from './geometry';
import { FLOATING_Z, UNMEASURED_POSITION } from './layers';

export interface FloatingProps extends HTMLAttributes<HTMLDivElement> {
  /** Null until measured: the part then waits off-screen, marked without data-measured. */
  position: Position | null;
  ref?: Ref<HTMLDivElement>;
}

/** A floating part (list, panel, hint, menu): on the document body, fixed, above every modal. */
export function Floating({ position, style, ...rest }: FloatingProps) {
  const at = position ?? UNMEASURED_POSITION;
  return (
    <Portal>
      <div
        {...rest}
        data-measured={position ? true : undefined}
        style={{ position: 'fixed', top: at.top, left: at.left, zIndex: FLOATING_Z, ...style }}
      />
    </Portal>
  );
}
