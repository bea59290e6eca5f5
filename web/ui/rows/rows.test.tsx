import { act, cleanup, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { COPY_CONFIRM_MS, CopyField } from './CopyField';
import { SettingsRow } from './SettingsRow';

afterEach(cleanup);

const glyphs = (element: Element) => Array.from(element.querySelectorAll('use')).map((use) => use.getAttribute('href')?.split('#')[1]);

describe('SettingsRow', () => {
  it('prefers the icon element over the icon name', () => {
    const { container } = render(<SettingsRow label="Профиль" iconName="user" icon={<i data-testid="own" />} />);
    expect(screen.getByTestId('own')).toBeTruthy();
    expect(glyphs(container)).toEqual([]);
  });

  it('is a button with onClick, carrying disabled and title, and a plain row without', () => {
    const onClick = vi.fn();
    const { container, rerender } = render(<SettingsRow label="Выйти" iconName="user" chevron danger onClick={onClick} title="Выход" disabled />);
    const button = screen.getByRole('button', { name: 'Выйти' }) as HTMLButtonElement;
    expect([button.type, button.disabled, button.title]).toEqual(['button', true, 'Выход']);
    expect(glyphs(container)).toEqual(['icons/user', 'controls/right']);
    rerender(<SettingsRow label="Версия" right="1.0" title="Сборка" />);
    expect(screen.queryByRole('button')).toBeNull();
    expect((container.firstElementChild as HTMLElement).title).toBe('Сборка');
  });
});

describe('CopyField', () => {
  const writeText = vi.fn<(text: string) => Promise<void>>();

  beforeEach(() => {
    vi.useFakeTimers();
    writeText.mockReset();
    Object.defineProperty(navigator, 'clipboard', { configurable: true, value: { writeText } });
  });
  afterEach(() => vi.useRealTimers());

  const button = () => screen.getByRole('button', { name: 'Копировать ссылку' });
  const shown = () => glyphs(button())[0];
  const click = () => act(async () => fireEvent.click(button()));

  it('copies copyValue, shows "verified" and restarts the 1,200 ms on a second copy', async () => {
    writeText.mockResolvedValue(undefined);
    render(<CopyField text="vorn.example/x" copyValue="https://vorn.example/x" copyLabel="Копировать" copyAriaLabel="Копировать ссылку" />);
    expect(shown()).toBe('icons/copy');
    await click();
    expect(writeText).toHaveBeenCalledWith('https://vorn.example/x');
    expect(shown()).toBe('icons/verified');
    act(() => vi.advanceTimersByTime(800));
    await click();
    act(() => vi.advanceTimersByTime(COPY_CONFIRM_MS - 1));
    expect(shown()).toBe('icons/verified');
    act(() => vi.advanceTimersByTime(1));
    expect(shown()).toBe('icons/copy');
  });

  it('logs a failed write and keeps showing "copy"', async () => {
    const error = new Error('denied');
    writeText.mockRejectedValue(error);
    const log = vi.spyOn(console, 'error').mockImplementation(() => {});
    render(<CopyField text="abc" copyLabel="Копировать ссылку" />);
    await click();
    expect(writeText).toHaveBeenCalledWith('abc');
    expect(log).toHaveBeenCalledWith('clipboard write failed', error);
    expect(shown()).toBe('icons/copy');
    log.mockRestore();
  });

  it('cancels its pending timer on unmount', async () => {
    writeText.mockResolvedValue(undefined);
    const { unmount } = render(<CopyField text="abc" copyLabel="Копировать ссылку" />);
    await click();
    unmount();
    expect(vi.getTimerCount()).toBe(0);
  });
});
