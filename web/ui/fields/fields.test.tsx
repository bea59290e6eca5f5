import { cleanup, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { Checkbox } from './Checkbox';
import { PasswordField } from './PasswordField';
import { rangeFillPercent } from './rangeFill';
import { RangeField } from './RangeField';
import { SearchField } from './SearchField';
import { Switch } from './Switch';
import { TextField } from './TextField';

afterEach(cleanup);

describe('rangeFillPercent', () => {
  it.each([
    ['min equals max', 10, 10, 10, undefined, 0],
    ['value past max', 0, 100, 150, undefined, 100],
    ['default when no value', 0, 100, undefined, 25, 25],
    ['min when neither', 20, 40, undefined, undefined, 0],
    ['unreadable bounds count as 0..100', 'x', 'y', 50, undefined, 50],
    ['below min', 0, 100, -5, undefined, 0],
    ['unreadable value', 0, 100, 'abc', undefined, 0],
  ])('%s', (_name, min, max, value, defaultValue, expected) => {
    expect(rangeFillPercent(min, max, value, defaultValue)).toBe(expected);
  });

  it('is set on the input, whose label is linked', () => {
    render(<RangeField label="Volume" min={0} max={200} defaultValue={50} />);
    const input = screen.getByLabelText('Volume');
    expect(input.style.getPropertyValue('--range-percent')).toBe('25%');
  });
});

describe('labelled fields', () => {
  it('shows the description only while there is no error', () => {
    const { rerender } = render(<TextField label="Name" description="Shown to others" />);
    expect(screen.getByText('Shown to others')).toBeTruthy();
    rerender(<TextField label="Name" description="Shown to others" errorMessage="Too short" />);
    expect(screen.queryByText('Shown to others')).toBeNull();
    expect(screen.getByText('Too short')).toBeTruthy();
    expect(screen.getByRole('textbox').getAttribute('aria-invalid')).toBe('true');
  });

  it('PasswordField reveals and hides the same text', () => {
    const { container } = render(<PasswordField defaultValue="secret" />);
    const input = container.querySelector('input')!;
    const toggle = screen.getByRole('button');
    expect(input.type).toBe('password');
    expect(toggle.querySelector('use')!.getAttribute('href')).toMatch(/#controls\/eye$/);
    fireEvent.click(toggle);
    expect(input.type).toBe('text');
    expect(input.value).toBe('secret');
    expect(toggle.querySelector('use')!.getAttribute('href')).toMatch(/#controls\/eyeoff$/);
  });
});

describe('SearchField', () => {
  it('with a value but without focus shows the icon, the value and the clear button', () => {
    const onChange = vi.fn();
    const { container } = render(<SearchField value="abc" onChange={onChange} placeholder="Search" clearLabel="Clear" />);
    expect(container.querySelector('use[href$="#icons/search"]')).not.toBeNull();
    const input = screen.getByRole('textbox') as HTMLInputElement;
    expect(input.value).toBe('abc');
    fireEvent.click(screen.getByRole('button', { name: 'Clear' }));
    expect(onChange).toHaveBeenCalledWith('');
    expect(document.activeElement).toBe(input);
  });

  it('focused it hides the icon and the placeholder and shows the clear button', () => {
    const { container } = render(<SearchField value="" onChange={() => {}} placeholder="Search" clearLabel="Clear" />);
    const input = screen.getByRole('textbox');
    expect(screen.queryByRole('button')).toBeNull();
    fireEvent.focus(input);
    expect(container.querySelector('use[href$="#icons/search"]')).toBeNull();
    expect(input.getAttribute('placeholder')).toBeNull();
    expect(screen.getByRole('button', { name: 'Clear' })).toBeTruthy();
  });
});

describe('Switch and Checkbox', () => {
  it('a click on the label text reports the new state', () => {
    const onChange = vi.fn();
    render(<Switch checked={false} onChange={onChange} label="Sounds" />);
    fireEvent.click(screen.getByText('Sounds'));
    expect(onChange).toHaveBeenCalledWith(true);
    expect(screen.getByRole('switch')).toBeTruthy();
  });

  it('checked and indeterminate shows the bar, not the mark', () => {
    const { container } = render(<Checkbox checked indeterminate onChange={() => {}} label="All" />);
    expect((screen.getByRole('checkbox') as HTMLInputElement).indeterminate).toBe(true);
    expect(container.querySelector('.Checkbox-bar')).not.toBeNull();
    expect(container.querySelector('use[href$="#controls/checkbox"]')).toBeNull();
  });
});
