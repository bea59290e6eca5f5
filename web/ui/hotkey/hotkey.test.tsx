import { act, cleanup, fireEvent, render, screen } from '@testing-library/react';
import { useState } from 'react';
import { afterEach, describe, expect, it } from 'vitest';
import { HotkeyField } from './HotkeyField';
import { keyLabel } from './keyLabel';

afterEach(cleanup);

describe('keyLabel', () => {
  it.each([
    ['ControlRight', 'Right Ctrl'],
    ['Space', 'Пробел'],
    ['KeyA', 'A'],
    ['Digit5', '5'],
    ['Numpad1', 'Numpad 1'],
    ['F12', 'F12'],
    ['MetaLeft', 'MetaLeft'],
    ['', ''],
    [undefined, ''],
  ])('%s is shown as %j', (code, label) => {
    expect(keyLabel(code)).toBe(label);
  });
});

describe('HotkeyField', () => {
  function Bound({ initial }: { initial: string }) {
    const [code, setCode] = useState(initial);
    return <HotkeyField label="Push to talk" value={code} onChange={setCode} />;
  }

  it('binds Tab instead of moving on, and Escape clears the binding', () => {
    render(<Bound initial="KeyV" />);
    const input = screen.getByRole('textbox') as HTMLInputElement;
    expect(input.value).toBe('V');
    act(() => input.focus());
    expect(input.value).toBe('');
    expect(input.placeholder).toBe('Нажмите клавишу...');
    const tab = fireEvent.keyDown(input, { key: 'Tab', code: 'Tab' });
    expect(tab).toBe(false);
    expect(document.activeElement).not.toBe(input);
    expect(input.value).toBe('Tab');
    act(() => input.focus());
    fireEvent.keyDown(input, { key: 'Escape', code: 'Escape' });
    expect(input.value).toBe('');
    expect(input.placeholder).toBe('Нажмите и укажите кнопку');
  });
});
