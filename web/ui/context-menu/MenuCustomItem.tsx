import type { ReactNode } from 'react';
import { joinClasses } from '../buttons/Button';

/** A row of free content inside a menu, such as a volume slider. */
export function MenuCustomItem({ children, className }: { children?: ReactNode; className?: string }) {
  return <div className={joinClasses('MenuCustomItem', className)}>{children}</div>;
}
