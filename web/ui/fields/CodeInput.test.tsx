import { cleanup, fireEvent, render, screen } from '@testing-library/react';
import { useState } from 'react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { CodeInput } from './CodeInput';

afterEach(cleanup);

function cells() {
  return screen.getAllByRole('textbox') as HTMLInputElement[];
}

function values() {
  return cells().map((cell) => cell.value).join('|');
}

function paste(cell: HTMLElement, text: string) {
  fireEvent.paste(cell, { clipboardData: { getData: () => text } });
}

/** The owner of the e-mail verification step: null becomes an empty value, a code its padded digits. */
function ClearingOwner({ onReport }: { onReport: (code: number | null) => void }) {
  const [value, setValue] = useState('');
  return (
    <CodeInput
      length={6}
      value={value}
      onChange={(code) => {
        onReport(code);
        setValue(code === null ? '' : String(code).padStart(6, '0'));
      }}
    />
  );
}

describe('CodeInput', () => {
  it.each([
    ['12-34 56', '1|2|3|4|5|6', 123456, 5],
    ['12', '1|2||||', null, 2],
    ['012345', '0|1|2|3|4|5', 12345, 5],
    ['abc', '|||||', null, 0],
  ])('pasting %j fills the cells from the first', (text, filled, reported, focused) => {
    const onChange = vi.fn();
    render(<CodeInput length={6} onChange={onChange} />);
    paste(cells()[3], text);
    expect(values()).toBe(filled);
    expect(onChange).toHaveBeenLastCalledWith(reported);
    expect(document.activeElement).toBe(cells()[focused]);
  });

  it('typing keeps the last digit, drops letters, and moves on after a digit', () => {
    const onChange = vi.fn();
    render(<CodeInput length={4} onChange={onChange} />);
    fireEvent.change(cells()[0], { target: { value: 'a' } });
    expect(values()).toBe('|||');
    expect(onChange).toHaveBeenLastCalledWith(null);
    fireEvent.change(cells()[0], { target: { value: 'x7' } });
    expect(values()).toBe('7|||');
    expect(document.activeElement).toBe(cells()[1]);
  });

  it('Backspace clears the cell, or the previous one when empty; nothing in an empty first cell', () => {
    const onChange = vi.fn();
    render(<CodeInput length={4} value="12" onChange={onChange} />);
    fireEvent.keyDown(cells()[2], { key: 'Backspace' });
    expect(values()).toBe('1|||');
    expect(document.activeElement).toBe(cells()[1]);
    fireEvent.keyDown(cells()[0], { key: 'Backspace' });
    expect(values()).toBe('|||');
    onChange.mockClear();
    fireEvent.keyDown(cells()[0], { key: 'Backspace' });
    expect(onChange).not.toHaveBeenCalled();
    expect(values()).toBe('|||');
  });

  it('an owner that answers null with an empty value clears every cell', () => {
    const onReport = vi.fn();
    render(<ClearingOwner onReport={onReport} />);
    paste(cells()[0], '012345');
    expect(onReport).toHaveBeenLastCalledWith(12345);
    expect(values()).toBe('0|1|2|3|4|5');
    fireEvent.keyDown(cells()[5], { key: 'Backspace' });
    expect(onReport).toHaveBeenLastCalledWith(null);
    expect(values()).toBe('|||||');
  });

  it('arrows move between cells and an error focuses the first cell', () => {
    const { rerender } = render(<CodeInput length={3} onChange={() => {}} />);
    cells()[1].focus();
    fireEvent.keyDown(cells()[1], { key: 'ArrowRight' });
    expect(document.activeElement).toBe(cells()[2]);
    fireEvent.keyDown(cells()[2], { key: 'ArrowLeft' });
    expect(document.activeElement).toBe(cells()[1]);
    rerender(<CodeInput length={3} onChange={() => {}} hasError />);
    expect(document.activeElement).toBe(cells()[0]);
  });
});
