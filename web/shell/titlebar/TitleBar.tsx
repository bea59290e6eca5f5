import { isDesktopOs, osType } from '../bridge/platform';
import { WindowControls } from './WindowControls';
import { WINDOW_DRAG_ATTRIBUTE } from './windowDragRegions';
import './TitleBar.css';

const dragRegion = { [WINDOW_DRAG_ATTRIBUTE]: '' };

/** The page's own title bar on desktop systems: a drag region over the width, then the window buttons. */
export function TitleBar() {
  if (!isDesktopOs) return null;
  return (
    <header className="TitleBar" data-os={osType}>
      <div className="TitleBar-drag" {...dragRegion} />
      <WindowControls />
    </header>
  );
}
