import type { CSSProperties, ReactNode } from 'react';
import { PanelHeader } from '../panels/PanelHeader';
import { ResizeHandle } from '../panels/ResizeHandle';
import { requestWindowMinSize } from './windowMinSize';
import { RIGHT_PANEL_MAX_WIDTH, RIGHT_PANEL_MIN_WIDTH } from './layoutConstants';
import { dragMaximum, measurePanelNeighbours } from './panelResize';
import { useResizablePanel } from './useResizablePanel';
import './panels.css';

interface RightPanelProps {
  header?: ReactNode;
  children?: ReactNode;
  /** Pads and scrolls the content (16 px by 20 px); off for content that manages its own. */
  padded?: boolean;
}

/** The resizable right column, with its handle on its left edge. */
export function RightPanel({ header, children, padded = true }: RightPanelProps) {
  const { width, onMouseDown } = useResizablePanel(
    'right',
    RIGHT_PANEL_MIN_WIDTH,
    RIGHT_PANEL_MAX_WIDTH,
    (current) => dragMaximum('right', current, measurePanelNeighbours()),
    () => requestWindowMinSize(true),
  );
  return (
    <aside className="RightPanel" data-mobile-panel="right" style={{ '--panel-width': `${width}px` } as CSSProperties}>
      <ResizeHandle side="left" onMouseDown={onMouseDown} />
      {header !== undefined && <PanelHeader>{header}</PanelHeader>}
      <div className="SidePanel-content" data-padded={padded || undefined}>
        {children}
      </div>
    </aside>
  );
}
