import { act, cleanup, fireEvent, render, screen } from '@testing-library/react';
import { useState } from 'react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { ContextMenu, type ContextMenuProps } from './ContextMenu';
import { MenuItem } from './MenuItem';
import { MenuLabel } from './MenuLabel';
import { Submenu } from './Submenu';

afterEach(cleanup);

function Menu(props: Partial<ContextMenuProps> & { onDelete?: () => void; onMute?: () => void }) {
  const { onDelete, onMute, ...rest } = props;
  return (
    <>
      <p>outside</p>
      <ContextMenu trigger={(trigger) => <div {...trigger}>канал</div>} {...rest}>
        <MenuLabel>Канал</MenuLabel>
        <MenuItem onClick={onMute} closeOnSelect={false}>
          Заглушить
        </MenuItem>
        <MenuItem onClick={onDelete} danger>
          Удалить
        </MenuItem>
        <MenuItem onClick={onDelete} disabled>
          Архив
        </MenuItem>
        <Submenu label="Переместить">
          <MenuItem disabled>Общий</MenuItem>
          <MenuItem onClick={onDelete}>Игры</MenuItem>
        </Submenu>
      </ContextMenu>
    </>
  );
}

const rightClick = (x = 100, y = 50) => fireEvent.contextMenu(screen.getByText('канал'), { clientX: x, clientY: y });
const menu = () => screen.queryByRole('menu');
// The outside-press listener is armed a tick after opening.
const armOutsidePress = () => act(() => vi.advanceTimersByTime(0));

describe('ContextMenu', () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => vi.useRealTimers());

  it('opens at the pointer on a right click, suppressing the system menu and enclosing triggers', () => {
    const outer = vi.fn();
    render(
      <div onContextMenu={outer}>
        <Menu />
      </div>,
    );
    const event = new MouseEvent('contextmenu', { bubbles: true, cancelable: true, clientX: 100, clientY: 50 });
    act(() => void screen.getByText('канал').dispatchEvent(event));
    expect(event.defaultPrevented).toBe(true);
    expect(outer).not.toHaveBeenCalled();
    expect(menu()?.parentElement).toBe(document.body);
    expect(screen.getByText('канал').getAttribute('aria-haspopup')).toBe('menu');
  });

  it('closes on a press outside, but not on the press that opened it nor inside the panel', () => {
    const onOpenChange = vi.fn();
    render(<Menu onOpenChange={onOpenChange} />);
    rightClick();
    fireEvent.pointerDown(screen.getByText('outside'));
    expect(menu()).not.toBeNull();
    armOutsidePress();
    fireEvent.pointerDown(screen.getByText('Канал'));
    expect(menu()).not.toBeNull();
    fireEvent.pointerDown(screen.getByText('outside'));
    expect(menu()).toBeNull();
    expect(onOpenChange.mock.calls).toEqual([[true], [false]]);
  });

  it.each([
    ['Escape closes it', {}, 'escape', false],
    ['closeOnEsc false keeps it', { closeOnEsc: false }, 'escape', true],
    ['closeOnClickOutside false keeps it on a press outside', { closeOnClickOutside: false }, 'outside', true],
  ])('%s', (_name, props, gesture, stays) => {
    render(<Menu {...props} />);
    rightClick();
    armOutsidePress();
    if (gesture === 'escape') fireEvent.keyDown(document, { key: 'Escape' });
    else fireEvent.pointerDown(screen.getByText('outside'));
    expect(menu() !== null).toBe(stays);
  });

  it('runs an item and closes; an item with closeOnSelect false stays; a disabled item ignores clicks and keys', () => {
    const onDelete = vi.fn();
    const onMute = vi.fn();
    render(<Menu onDelete={onDelete} onMute={onMute} />);
    rightClick();
    fireEvent.keyDown(screen.getByText('Заглушить'), { key: 'Enter' });
    expect(onMute).toHaveBeenCalledTimes(1);
    const archive = screen.getByText('Архив');
    expect([archive.getAttribute('aria-disabled'), archive.tabIndex]).toEqual(['true', -1]);
    fireEvent.click(archive);
    fireEvent.keyDown(archive, { key: ' ' });
    expect(onDelete).not.toHaveBeenCalled();
    fireEvent.keyDown(screen.getByText('Удалить'), { key: ' ' });
    expect(onDelete).toHaveBeenCalledTimes(1);
    expect(menu()).toBeNull();
  });

  it('opens after a 500 ms press without moving, at the touch point, vibrating once', () => {
    const vibrate = vi.fn();
    Object.defineProperty(navigator, 'vibrate', { configurable: true, value: vibrate });
    const onOpenChange = vi.fn();
    render(<Menu onOpenChange={onOpenChange} />);
    const target = screen.getByText('канал');
    fireEvent.touchStart(target, { touches: [{ clientX: 30, clientY: 40 }] });
    act(() => vi.advanceTimersByTime(499));
    expect(menu()).toBeNull();
    act(() => vi.advanceTimersByTime(1));
    expect(menu()).not.toBeNull();
    expect(vibrate).toHaveBeenCalledWith(50);
    expect(onOpenChange).toHaveBeenCalledTimes(1);
  });

  it.each([
    ['moving the finger', 'touchMove'],
    ['lifting it early', 'touchEnd'],
  ] as const)('opens nothing after %s', (_name, gesture) => {
    render(<Menu />);
    const target = screen.getByText('канал');
    fireEvent.touchStart(target, { touches: [{ clientX: 30, clientY: 40 }] });
    act(() => vi.advanceTimersByTime(200));
    fireEvent[gesture](target);
    act(() => vi.advanceTimersByTime(1000));
    expect(menu()).toBeNull();
  });

  it('in the controlled form only asks to open; the parent decides', () => {
    const onOpenChange = vi.fn();
    const { rerender } = render(<Menu open={false} onOpenChange={onOpenChange} />);
    rightClick();
    expect(onOpenChange).toHaveBeenCalledWith(true);
    expect(menu()).toBeNull();
    rerender(<Menu open onOpenChange={onOpenChange} />);
    expect(menu()).not.toBeNull();
  });

  it('closes the whole menu from an item inside a submenu, which opens on hover and keys', () => {
    const onDelete = vi.fn();
    function Controlled() {
      const [open, setOpen] = useState(false);
      return <Menu open={open} onOpenChange={setOpen} onDelete={onDelete} />;
    }
    render(<Controlled />);
    rightClick();
    const item = screen.getByText('Переместить').parentElement!;
    fireEvent.keyDown(item, { key: 'ArrowRight' });
    expect(item.getAttribute('aria-expanded')).toBe('true');
    fireEvent.keyDown(item, { key: 'ArrowLeft' });
    expect(screen.queryByText('Игры')).toBeNull();
    fireEvent.mouseEnter(item.parentElement!);
    fireEvent.click(screen.getByText('Игры'));
    expect(onDelete).toHaveBeenCalledTimes(1);
    expect(menu()).toBeNull();
  });
});

describe('ContextMenu placement', () => {
  const sizes = { width: 1000, height: 800 };

  beforeEach(() => {
    Object.defineProperty(document.documentElement, 'clientWidth', { configurable: true, value: sizes.width });
    Object.defineProperty(document.documentElement, 'clientHeight', { configurable: true, value: sizes.height });
    vi.spyOn(HTMLElement.prototype, 'offsetWidth', 'get').mockReturnValue(200);
    vi.spyOn(HTMLElement.prototype, 'offsetHeight', 'get').mockReturnValue(300);
  });
  afterEach(() => {
    vi.restoreAllMocks();
    Reflect.deleteProperty(document.documentElement, 'clientWidth');
    Reflect.deleteProperty(document.documentElement, 'clientHeight');
  });

  it('keeps a menu opened in the bottom-right corner 8 px inside the window', () => {
    render(<Menu />);
    rightClick(995, 790);
    const panel = menu()!;
    expect([panel.style.left, panel.style.top]).toEqual(['792px', '492px']);
  });
});
