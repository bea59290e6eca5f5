import { cleanup, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { MultiSelect } from './MultiSelect';
import { Select } from './Select';
import { moveActiveIndex, type SelectOption } from './selectOptions';

afterEach(cleanup);

const d = { disabled: true };
const e = {};

describe('moveActiveIndex', () => {
  it.each([
    ['down from none starts at the first enabled', [d, e, e], -1, 1, 1],
    ['up from none starts at the last enabled', [e, e, d], -1, -1, 1],
    ['down from the last wraps to the first enabled', [d, e, e], 2, 1, 1],
    ['skips disabled in between', [e, d, d, e], 0, 1, 3],
    ['every option disabled keeps the index', [d, d], 1, 1, 1],
    ['no options gives none', [], 0, 1, -1],
  ] as const)('%s', (_name, options, index, step, expected) => {
    expect(moveActiveIndex(options, index, step)).toBe(expected);
  });
});

const languages: SelectOption[] = [
  { value: 'ru', label: 'Русский' },
  { value: 'de', label: 'Deutsch', disabled: true },
  { value: 'en', label: 'English', description: 'international' },
  { value: 'fr', label: 'Français', disabled: true },
];

function activeOption() {
  return screen.getAllByRole('option').find((option) => option.hasAttribute('data-active'))?.textContent;
}

describe('Select', () => {
  it('keyboard: opens on the current value, skips disabled options, chooses with Enter and refocuses the trigger', () => {
    const onChange = vi.fn();
    render(<Select options={languages} value="ru" onChange={onChange} />);
    const trigger = screen.getByRole('button', { name: 'Русский' });
    trigger.focus();
    fireEvent.keyDown(trigger, { key: 'ArrowDown' });
    expect(trigger.getAttribute('aria-expanded')).toBe('true');
    expect(trigger.getAttribute('aria-controls')).toBe(screen.getByRole('listbox').id);
    expect(activeOption()).toBe('Русский');
    fireEvent.keyDown(trigger, { key: 'ArrowDown' });
    expect(activeOption()).toBe('Englishinternational');
    fireEvent.keyDown(trigger, { key: 'ArrowDown' });
    expect(activeOption()).toBe('Русский');
    fireEvent.keyDown(trigger, { key: 'ArrowUp' });
    fireEvent.keyDown(trigger, { key: 'Enter' });
    expect(onChange).toHaveBeenCalledWith('en');
    expect(screen.queryByRole('listbox')).toBeNull();
    expect(document.activeElement).toBe(trigger);
  });

  it('a click on a disabled option chooses nothing and keeps the menu open', () => {
    const onChange = vi.fn();
    render(<Select options={languages} value={null} onChange={onChange} />);
    fireEvent.click(screen.getByRole('button', { name: 'Выберите значение' }));
    fireEvent.click(screen.getByText('Deutsch'));
    expect(onChange).not.toHaveBeenCalled();
    expect(screen.getByRole('listbox')).toBeTruthy();
  });

  it('search matches descriptions, shows the empty state, and Enter then does nothing', () => {
    const onChange = vi.fn();
    render(<Select options={languages} value="ru" onChange={onChange} searchable />);
    fireEvent.click(screen.getByRole('button', { name: 'Русский' }));
    const search = screen.getByPlaceholderText('Поиск');
    expect(document.activeElement).toBe(search);
    fireEvent.change(search, { target: { value: '  INTERN ' } });
    expect(screen.getAllByRole('option').map((option) => option.textContent)).toEqual(['Englishinternational']);
    fireEvent.change(search, { target: { value: 'zzz' } });
    expect(screen.getByText('Ничего не найдено')).toBeTruthy();
    fireEvent.keyDown(search, { key: 'Enter' });
    expect(onChange).not.toHaveBeenCalled();
    fireEvent.click(screen.getByRole('button', { name: 'Очистить поиск' }));
    expect(screen.getAllByRole('option')).toHaveLength(4);
    expect(document.activeElement).toBe(search);
  });

  it('a pointer-down outside closes the menu at once', () => {
    render(
      <>
        <Select options={languages} value="ru" onChange={() => {}} />
        <button>elsewhere</button>
      </>,
    );
    fireEvent.click(screen.getByRole('button', { name: 'Русский' }));
    fireEvent.pointerDown(screen.getByText('elsewhere'));
    expect(screen.queryByRole('listbox')).toBeNull();
  });
});

describe('MultiSelect', () => {
  const tags = [
    { value: 1, label: 'Shooter' },
    { value: 2, label: 'Strategy', disabled: true },
    { value: 3, label: 'Racing' },
  ];

  it('shows the labels it can find in value order, else the placeholder', () => {
    const { rerender } = render(<MultiSelect options={tags} value={[3, 99, 1]} onChange={() => {}} />);
    expect(screen.getByRole('button', { name: 'Racing, Shooter' })).toBeTruthy();
    rerender(<MultiSelect options={tags} value={[99]} onChange={() => {}} />);
    expect(screen.getByRole('button', { name: 'Выберите из списка' })).toBeTruthy();
  });

  it('toggles with clicks and Enter, appends at the end, skips disabled, and stays open', () => {
    const onChange = vi.fn();
    render(<MultiSelect options={tags} value={[3]} onChange={onChange} />);
    fireEvent.click(screen.getByRole('button', { name: 'Racing' }));
    expect(screen.getByRole('listbox').getAttribute('aria-multiselectable')).toBe('true');
    fireEvent.click(screen.getByText('Shooter'));
    expect(onChange).toHaveBeenLastCalledWith([3, 1]);
    const search = screen.getByPlaceholderText('Поиск');
    fireEvent.keyDown(search, { key: 'ArrowUp' });
    expect(activeOption()).toBe('Racing');
    fireEvent.keyDown(search, { key: 'ArrowUp' });
    expect(activeOption()).toBe('Shooter');
    fireEvent.keyDown(search, { key: 'ArrowDown' });
    fireEvent.keyDown(search, { key: 'Enter' });
    expect(onChange).toHaveBeenLastCalledWith([]);
    expect(screen.getByRole('listbox')).toBeTruthy();
  });
});
