import { useEffect, useRef, useState, type MouseEvent } from 'react';
import { clamp } from '../../platform/settings/userSettingsSchema';
import { draggedWidth } from './panelResize';
import { readPanelWidths, savePanelWidth, type PanelSide } from './panelWidths';

/**
 * A side panel's width and the mouse-down handler of its resize handle. `dragMaximum`
 * gives, at the start of a drag, how wide the panel may grow from its current width.
 */
export function useResizablePanel(
  side: PanelSide,
  minimum: number,
  maximum: number,
  dragMaximum: (width: number) => number,
  onDragEnd: (width: number) => void,
) {
  const [width, setWidth] = useState(() => clamp(readPanelWidths()[side], minimum, maximum));
  const endDrag = useRef<(() => void) | null>(null);

  useEffect(() => () => endDrag.current?.(), []);

  const onMouseDown = (event: MouseEvent) => {
    event.preventDefault();
    const startX = event.clientX;
    const startWidth = width;
    const limit = Math.min(maximum, dragMaximum(startWidth));
    const widthAt = (x: number) => draggedWidth(side, startWidth, startX, x, minimum, limit);
    const body = document.body.style;
    body.cursor = 'col-resize';
    body.userSelect = 'none';

    const move = (moveEvent: globalThis.MouseEvent) => setWidth(widthAt(moveEvent.clientX));
    const detach = () => {
      window.removeEventListener('mousemove', move);
      window.removeEventListener('mouseup', up);
      body.cursor = '';
      body.userSelect = '';
      endDrag.current = null;
    };
    const up = (upEvent: globalThis.MouseEvent) => {
      const finalWidth = widthAt(upEvent.clientX);
      setWidth(finalWidth);
      savePanelWidth(side, finalWidth);
      detach();
      onDragEnd(finalWidth);
    };
    window.addEventListener('mousemove', move);
    window.addEventListener('mouseup', up);
    endDrag.current = detach;
  };

  return { width, onMouseDown };
}
