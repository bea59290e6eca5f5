import type { ReactNode } from 'react';
import './panels.css';

/** The growing centre column. */
export function MainPanel({ children }: { children?: ReactNode }) {
  return (
    <main className="MainPanel" data-mobile-panel="main">
      {children}
    </main>
  );
}
