import type { ReactNode } from 'react';
import { joinClasses } from '../buttons/Button';

/** A heading row of a menu. */
export function MenuLabel({ children, className }: { children?: ReactNode; className?: string }) {
  return (
    <div role="presentation" className={joinClasses('MenuLabel', className)}>
      {children}
    </div>
  );
}
