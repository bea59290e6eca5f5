import type { ReactNode } from 'react';
import './PanelHeader.css';

/** The header bar across the top of a panel. */
export function PanelHeader({ children }: { children?: ReactNode }) {
  return <div className="PanelHeader">{children}</div>;
}
