import { act, cleanup, fireEvent, render, screen } from '@testing-library/react';
import { useState } from 'react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { changeLanguage } from '../../platform/i18n/i18n';
import { Modal } from '../modal/Modal';
import { DateField } from './DateField';

afterEach(async () => {
  cleanup();
  await changeLanguage('ru');
});

/** A field that keeps what it reports, as a form does; every report is recorded too. */
function Form({ start = '', min, max, reported = vi.fn() }: { start?: string; min?: string; max?: string; reported?: (value: string) => void }) {
  const [value, setValue] = useState(start);
  return (
    <DateField
      label="Дата"
      value={value}
      min={min}
      max={max}
      onChange={(next) => {
        reported(next);
        setValue(next);
      }}
    />
  );
}

const field = () => screen.getByLabelText<HTMLInputElement>('Дата');
const calendar = () => screen.queryByRole('dialog', { name: /Выбор даты|Choose a date/ });
const focusedDay = () => document.activeElement?.getAttribute('aria-label');
const press = (key: string, options: Partial<KeyboardEventInit> = {}) => fireEvent.keyDown(document.activeElement!, { key, ...options });

describe('DateField', () => {
  it('is used from the keyboard: Alt+Down opens on the date, arrows and Page keys move, Enter chooses, Escape leaves it unchanged', () => {
    const reported = vi.fn();
    render(<Form start="2026-12-20" reported={reported} />);
    field().focus();
    press('ArrowDown', { altKey: true });
    expect(calendar()).toBeTruthy();
    expect(screen.getByText('Декабрь 2026')).toBeTruthy();
    // Monday first in Russian.
    expect(screen.getAllByRole('columnheader').map((header) => header.textContent)).toEqual(['пн', 'вт', 'ср', 'чт', 'пт', 'сб', 'вс']);
    expect(focusedDay()).toBe('воскресенье, 20 декабря 2026 г.');

    press('ArrowRight');
    press('ArrowDown');
    expect(focusedDay()).toBe('понедельник, 28 декабря 2026 г.');
    press('PageDown');
    expect(screen.getByText('Январь 2027')).toBeTruthy();
    expect(focusedDay()).toBe('четверг, 28 января 2027 г.');
    press('Home');
    expect(focusedDay()).toBe('понедельник, 25 января 2027 г.');
    press('Escape');
    expect(calendar()).toBeNull();
    expect(document.activeElement).toBe(field());
    expect(field().value).toBe('20.12.2026');
    expect(reported).not.toHaveBeenCalled();

    fireEvent.click(screen.getByRole('button', { name: 'Открыть календарь' }));
    // A month turned by a click keeps the focus on the day the keys go on from.
    fireEvent.click(screen.getByRole('button', { name: 'Следующий месяц' }));
    expect(focusedDay()).toBe('среда, 20 января 2027 г.');
    fireEvent.click(screen.getByRole('button', { name: 'Предыдущий месяц' }));
    press('ArrowLeft');
    press('Enter');
    expect(calendar()).toBeNull();
    expect(reported).toHaveBeenLastCalledWith('2026-12-19');
    expect(field().value).toBe('19.12.2026');
    expect(document.activeElement).toBe(field());
  });

  it('moves by month with its labelled buttons and offers no day outside the range', () => {
    const reported = vi.fn();
    render(<Form start="2026-12-20" min="2026-11-10" max="2026-12-24" reported={reported} />);
    fireEvent.click(screen.getByRole('button', { name: 'Открыть календарь' }));
    expect(screen.getByRole('button', { name: 'Следующий месяц' }).getAttribute('aria-disabled')).toBe('true');
    fireEvent.click(screen.getByRole('button', { name: 'Предыдущий месяц' }));
    expect(screen.getByText('Ноябрь 2026')).toBeTruthy();
    expect(screen.getByRole('button', { name: 'Предыдущий месяц' }).getAttribute('aria-disabled')).toBe('true');
    fireEvent.click(screen.getByRole('button', { name: 'вторник, 3 ноября 2026 г.' }));
    expect(reported).not.toHaveBeenCalled();
    fireEvent.click(screen.getByRole('button', { name: 'Следующий месяц' }));
    // The keys stop at the last day offered.
    screen.getByRole('button', { name: 'воскресенье, 20 декабря 2026 г.' }).focus();
    press('ArrowDown');
    expect(focusedDay()).toBe('четверг, 24 декабря 2026 г.');
    press('Enter');
    expect(reported).toHaveBeenLastCalledWith('2026-12-24');
  });

  it('hands the form the ISO date once the text is one, and the typed text while it is not', () => {
    const reported = vi.fn();
    render(<Form reported={reported} />);
    for (const [typed, value, shown] of [
      ['20122026', '2026-12-20', '20.12.2026'],
      ['31.02.2026', '31.02.2026', '31.02.2026'],
      ['29.02.2024', '2024-02-29', '29.02.2024'],
      ['12.0', '12.0', '12.0'],
      ['', '', ''],
    ]) {
      fireEvent.change(field(), { target: { value: typed } });
      expect(reported).toHaveBeenLastCalledWith(value);
      expect(field().value).toBe(shown);
    }
  });

  it('an Escape that closes the calendar leaves the dialog around the field open', () => {
    const onClose = vi.fn();
    render(
      <Modal open onClose={onClose} title="Событие">
        <Form start="2026-12-20" />
      </Modal>,
    );
    fireEvent.click(screen.getByRole('button', { name: 'Открыть календарь' }));
    press('Escape');
    expect(calendar()).toBeNull();
    expect(onClose).not.toHaveBeenCalled();
  });

  it('follows a language switch at once: the date, the format shown, the calendar’s names and its first weekday', async () => {
    render(<Form start="2026-12-20" />);
    fireEvent.change(field(), { target: { value: '1.2.2026' } });
    expect(field().placeholder).toBe('дд.мм.гггг');
    fireEvent.click(screen.getByRole('button', { name: 'Открыть календарь' }));

    await act(() => changeLanguage('en'));
    expect(field().value).toBe('02/01/2026');
    expect(field().placeholder).toBe('mm/dd/yyyy');
    expect(screen.getByRole('button', { name: 'Open calendar' })).toBeTruthy();
    const panel = calendar()!;
    expect(screen.getByText('February 2026')).toBeTruthy();
    expect(screen.getAllByRole('columnheader')[0].textContent).toBe('Sun');
    expect(screen.getByRole('button', { name: 'Previous month' })).toBeTruthy();
    expect(panel.outerHTML).not.toMatch(/[\u0400-\u04FF]/);

    // Typed in English, read in English.
    fireEvent.change(field(), { target: { value: '12/20/2026' } });
    await act(() => changeLanguage('ru'));
    expect(field().value).toBe('20.12.2026');
  });
});
