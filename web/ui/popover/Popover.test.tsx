import { cleanup, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { Popover } from './Popover';

afterEach(cleanup);

function TriggeredPopover(props: Partial<React.ComponentProps<typeof Popover>>) {
  return (
    <>
      <Popover {...props} trigger={(triggerProps) => <button {...triggerProps}>emoji</button>}>
        <button>inside</button>
      </Popover>
      <button>elsewhere</button>
    </>
  );
}

describe('Popover', () => {
  it('its trigger toggles it and carries the dialog attributes', () => {
    render(<TriggeredPopover />);
    const trigger = screen.getByRole('button', { name: 'emoji' });
    expect(trigger.getAttribute('aria-expanded')).toBe('false');
    fireEvent.click(trigger);
    const panel = screen.getByRole('dialog');
    expect(trigger.getAttribute('aria-expanded')).toBe('true');
    expect(trigger.getAttribute('aria-controls')).toBe(panel.id);
    expect(trigger.getAttribute('aria-haspopup')).toBe('dialog');
    expect(panel.getAttribute('aria-modal')).toBe('false');
    fireEvent.click(trigger);
    expect(screen.queryByRole('dialog')).toBeNull();
  });

  it.each([
    ['a pointer-down outside', 'elsewhere', true],
    ['a pointer-down inside', 'inside', false],
    ['Escape', null, true],
  ])('%s (closes: %s)', (_what, pressed, closes) => {
    const onOpenChange = vi.fn();
    render(<TriggeredPopover defaultOpen onOpenChange={onOpenChange} />);
    if (pressed) fireEvent.pointerDown(screen.getByText(pressed));
    else fireEvent.keyDown(document, { key: 'Escape' });
    expect(screen.queryByRole('dialog') === null).toBe(closes);
    expect(onOpenChange.mock.calls).toEqual(closes ? [[false]] : []);
  });

  it('controlled, it follows open and only reports the wish', () => {
    const onOpenChange = vi.fn();
    render(<TriggeredPopover open onOpenChange={onOpenChange} closeOnEsc={false} />);
    fireEvent.keyDown(document, { key: 'Escape' });
    fireEvent.pointerDown(screen.getByText('elsewhere'));
    expect(onOpenChange).toHaveBeenCalledWith(false);
    expect(screen.getByRole('dialog')).toBeTruthy();
  });

  it('anchored to a rectangle it is placed there and closes on any press outside the panel', () => {
    const onOpenChange = vi.fn();
    Object.defineProperty(document.documentElement, 'clientWidth', { value: 1000, configurable: true });
    Object.defineProperty(document.documentElement, 'clientHeight', { value: 800, configurable: true });
    const anchorRect = { top: 100, bottom: 120, left: 50, right: 90, width: 40, height: 20 };
    render(
      <Popover anchorRect={anchorRect} open onOpenChange={onOpenChange}>
        card
      </Popover>,
    );
    const panel = screen.getByRole('dialog');
    // jsdom lays nothing out: the panel measures 0 x 0 in the viewport set up below.
    expect(panel.style.top).toBe('128px');
    expect(panel.style.left).toBe('50px');
    fireEvent.pointerDown(document.body);
    expect(onOpenChange).toHaveBeenCalledWith(false);
  });
});
