import { useState, type MouseEvent } from 'react';
import './ResizeHandle.css';

export interface ResizeHandleProps {
  /** "right" puts the strip on the panel's right edge; anything else on its left edge. */
  side: string;
  /** The panel's resize start. */
  onMouseDown: (event: MouseEvent<HTMLDivElement>) => void;
}

/** The drag strip on the edge of a resizable side panel. */
export function ResizeHandle({ side, onMouseDown }: ResizeHandleProps) {
  const [dragging, setDragging] = useState(false);
  const start = (event: MouseEvent<HTMLDivElement>) => {
    setDragging(true);
    document.addEventListener('mouseup', () => setDragging(false), { once: true });
    onMouseDown(event);
  };
  return (
    <div
      className="ResizeHandle"
      data-side={side === 'right' ? 'right' : 'left'}
      data-dragging={dragging || undefined}
      aria-hidden="true"
      onMouseDown={start}
    />
  );
}
