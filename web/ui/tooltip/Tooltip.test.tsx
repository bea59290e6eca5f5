import { act, cleanup, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { Tooltip } from './Tooltip';

beforeEach(() => vi.useFakeTimers());
afterEach(() => {
  cleanup();
  vi.useRealTimers();
});

describe('Tooltip', () => {
  it('hovering shorter than the delay shows nothing; the full delay shows it and describes the trigger', () => {
    render(
      <Tooltip content="Сегодня в 12:00">
        <button>time</button>
      </Tooltip>,
    );
    const trigger = screen.getByRole('button');
    fireEvent.mouseEnter(trigger.parentElement!);
    act(() => vi.advanceTimersByTime(299));
    expect(screen.queryByRole('tooltip')).toBeNull();
    fireEvent.mouseLeave(trigger.parentElement!);
    act(() => vi.advanceTimersByTime(1000));
    expect(screen.queryByRole('tooltip')).toBeNull();

    fireEvent.mouseEnter(trigger.parentElement!);
    act(() => vi.advanceTimersByTime(300));
    const tip = screen.getByRole('tooltip');
    expect(trigger.getAttribute('aria-describedby')).toBe(tip.id);
    fireEvent.mouseLeave(trigger.parentElement!);
    expect(screen.queryByRole('tooltip')).toBeNull();
    expect(trigger.getAttribute('aria-describedby')).toBeNull();
  });

  it('focus shows it at once and Escape hides it', () => {
    render(
      <Tooltip content="hint">
        <button>b</button>
      </Tooltip>,
    );
    fireEvent.focus(screen.getByRole('button'));
    expect(screen.getByRole('tooltip').textContent).toBe('hint');
    fireEvent.keyDown(document, { key: 'Escape' });
    expect(screen.queryByRole('tooltip')).toBeNull();
  });

  it('disappears when its content becomes empty text, and keeps line breaks of text', () => {
    const { rerender } = render(
      <Tooltip content={'Group Voice — доступен\nGlobal Voice — недоступен'}>
        <button>b</button>
      </Tooltip>,
    );
    fireEvent.focus(screen.getByRole('button'));
    expect(screen.getByRole('tooltip').textContent).toBe('Group Voice — доступен\nGlobal Voice — недоступен');
    rerender(
      <Tooltip content="">
        <button>b</button>
      </Tooltip>,
    );
    expect(screen.queryByRole('tooltip')).toBeNull();
  });

  it('describes the wrapper when the trigger is not a single element', () => {
    const { container } = render(<Tooltip content="hint">plain text</Tooltip>);
    const wrapper = container.querySelector('.Tooltip-trigger')!;
    fireEvent.focus(wrapper);
    expect(wrapper.getAttribute('aria-describedby')).toBe(screen.getByRole('tooltip').id);
  });
});
