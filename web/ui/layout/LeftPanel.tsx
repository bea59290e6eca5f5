import type { CSSProperties, ReactNode } from 'react';
import { PanelHeader } from '../panels/PanelHeader';
import { ResizeHandle } from '../panels/ResizeHandle';
import { requestWindowMinSize } from './windowMinSize';
import { LEFT_PANEL_MAX_WIDTH, LEFT_PANEL_MIN_WIDTH } from './layoutConstants';
import { dragMaximum, isRightPanelInDocument, measurePanelNeighbours } from './panelResize';
import { useResizablePanel } from './useResizablePanel';
import './panels.css';

interface LeftPanelProps {
  header?: ReactNode;
  children?: ReactNode;
  footer?: ReactNode;
}

/** The resizable left column: header, scrolling content, footer. */
export function LeftPanel({ header, children, footer }: LeftPanelProps) {
  const { width, onMouseDown } = useResizablePanel(
    'left',
    LEFT_PANEL_MIN_WIDTH,
    LEFT_PANEL_MAX_WIDTH,
    (current) => dragMaximum('left', current, measurePanelNeighbours()),
    () => requestWindowMinSize(isRightPanelInDocument()),
  );
  return (
    <aside className="LeftPanel" data-mobile-panel="left" style={{ '--panel-width': `${width}px` } as CSSProperties}>
      {header !== undefined && <PanelHeader>{header}</PanelHeader>}
      <div className="SidePanel-content">{children}</div>
      {footer !== undefined && <div className="SidePanel-footer">{footer}</div>}
      <ResizeHandle side="right" onMouseDown={onMouseDown} />
    </aside>
  );
}
