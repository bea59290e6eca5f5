import type { ReactNode } from 'react';
import { createPortal } from 'react-dom';

/** Floating parts render on the document body so no ancestor's overflow or stacking clips them. */
export function Portal({ children }: { children: ReactNode }) {
  return createPortal(children, document.body);
}
