import { act, cleanup, render, screen } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { Toast } from './Toast';

beforeEach(() => vi.useFakeTimers());
afterEach(() => {
  cleanup();
  vi.useRealTimers();
});

describe('Toast', () => {
  it('calls onClose once its duration has passed', () => {
    const onClose = vi.fn();
    render(<Toast open message="Скопировано" onClose={onClose} />);
    act(() => vi.advanceTimersByTime(2499));
    expect(onClose).not.toHaveBeenCalled();
    act(() => vi.advanceTimersByTime(1));
    expect(onClose).toHaveBeenCalledTimes(1);
  });

  it('with duration 0 stays until its owner closes it', () => {
    const onClose = vi.fn();
    const { rerender } = render(<Toast open message="update ready" durationMs={0} onClose={onClose} />);
    act(() => vi.advanceTimersByTime(60_000));
    expect(onClose).not.toHaveBeenCalled();
    expect(screen.getByRole('status').textContent).toContain('update ready');
    rerender(<Toast open={false} message="update ready" durationMs={0} onClose={onClose} />);
    expect(screen.queryByRole('status')).toBeNull();
  });

  it('a new close function restarts the timer', () => {
    const first = vi.fn();
    const second = vi.fn();
    const { rerender } = render(<Toast open message="m" onClose={first} />);
    act(() => vi.advanceTimersByTime(2000));
    rerender(<Toast open message="m" onClose={second} />);
    act(() => vi.advanceTimersByTime(2000));
    expect(first).not.toHaveBeenCalled();
    expect(second).not.toHaveBeenCalled();
    act(() => vi.advanceTimersByTime(500));
    expect(second).toHaveBeenCalledTimes(1);
  });

  it.each([
    ['neutral', 'info'],
    ['success', 'verified'],
    ['error', 'unblock'],
    ['warning', 'warning'],
  ] as const)('variant %s shows the %s icon', (variant, icon) => {
    render(<Toast open message="m" variant={variant} onClose={() => {}} />);
    expect(screen.getByRole('status').querySelector('use')!.getAttribute('href')).toMatch(new RegExp(`#icons/${icon}$`));
  });
});
