import type { ReactNode } from 'react';
import { isDesktopOs, osType } from '../../platform/bridge/platform';
import { WindowControls } from './WindowControls';
import { WINDOW_DRAG_ATTRIBUTE } from './windowDragRegions';
import './TitleBar.css';

const dragRegion = { [WINDOW_DRAG_ATTRIBUTE]: '' };

/** The page's own title bar on desktop systems: the given entries, a drag region over the rest of the width, then the window buttons. */
export function TitleBar({ children }: { children?: ReactNode }) {
  if (!isDesktopOs) return null;
  return (
    <header className="TitleBar" data-os={osType}>
      {children}
      <div className="TitleBar-drag" {...dragRegion} />
      <WindowControls />
    </header>
  );
}
