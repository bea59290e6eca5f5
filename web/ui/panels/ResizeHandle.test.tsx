import { cleanup, fireEvent, render } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { ResizeHandle } from './ResizeHandle';

afterEach(cleanup);

describe('ResizeHandle', () => {
  it('marks the drag from the press until the next mouse-up anywhere, and passes the press on', () => {
    const onMouseDown = vi.fn();
    const { container } = render(<ResizeHandle side="right" onMouseDown={onMouseDown} />);
    const handle = container.firstElementChild as HTMLElement;
    expect(handle.dataset.side).toBe('right');
    fireEvent.mouseDown(handle);
    expect(onMouseDown).toHaveBeenCalledTimes(1);
    expect(handle.dataset.dragging).toBe('true');
    fireEvent.mouseUp(document.body);
    expect(handle.dataset.dragging).toBeUndefined();
  });

  it.each([['left'], ['middle']])('puts side %s on the left edge', (side) => {
    const { container } = render(<ResizeHandle side={side} onMouseDown={() => {}} />);
    expect((container.firstElementChild as HTMLElement).dataset.side).toBe('left');
  });
});
