import { useEffect, useRef, useState } from 'react';
import { cellsFromValue, codeFromCells, onlyDigits } from './codeCells';
import './CodeInput.css';

export interface CodeInputProps {
  length: number;
  value?: string;
  /** The complete code as a number, or null while a cell is empty. */
  onChange: (code: number | null) => void;
  hasError?: boolean;
  success?: boolean;
  /** Takes the focus into the first cell on mounting. */
  autoFocus?: boolean;
  /** Names the group of cells (the id of the visible label). */
  labelledBy?: string;
  /** Each cell's name, from its 1-based position; callers pass it in the interface language. */
  cellLabel?: (position: number, length: number) => string;
}

const englishCellLabel = (position: number, length: number) => `Digit ${position} of ${length}`;

/** One-time code: one cell per digit, with typing, Backspace, arrows and paste across the cells. */
export function CodeInput({
  length,
  value = '',
  onChange,
  hasError = false,
  success = false,
  autoFocus = false,
  labelledBy,
  cellLabel = englishCellLabel,
}: CodeInputProps) {
  const [cells, setCells] = useState(() => cellsFromValue(value, length));
  const inputs = useRef<(HTMLInputElement | null)[]>([]);
  // After each report the owner's next value is taken as its echo and does not reload the cells.
  const awaitingEcho = useRef(false);

  useEffect(() => {
    if (awaitingEcho.current) {
      awaitingEcho.current = false;
      if (value !== '') return;
    }
    setCells(cellsFromValue(value, length));
  }, [value, length]);

  const wasError = useRef(hasError);
  useEffect(() => {
    if (hasError && !wasError.current) inputs.current[0]?.focus();
    wasError.current = hasError;
  }, [hasError]);

  const commit = (next: string[]) => {
    setCells(next);
    awaitingEcho.current = true;
    onChange(codeFromCells(next));
  };
  const focusCell = (i: number) => inputs.current[i]?.focus();

  const onType = (i: number, text: string) => {
    const digit = onlyDigits(text).slice(-1);
    const next = cells.slice();
    next[i] = digit;
    commit(next);
    if (digit && i < length - 1) focusCell(i + 1);
  };

  const onKeyDown = (i: number, event: React.KeyboardEvent<HTMLInputElement>) => {
    if (event.key === 'Backspace') {
      event.preventDefault();
      const next = cells.slice();
      if (cells[i]) {
        next[i] = '';
        commit(next);
      } else if (i > 0) {
        next[i - 1] = '';
        commit(next);
        focusCell(i - 1);
      }
    } else if (event.key === 'ArrowLeft' && i > 0) {
      event.preventDefault();
      focusCell(i - 1);
    } else if (event.key === 'ArrowRight' && i < length - 1) {
      event.preventDefault();
      focusCell(i + 1);
    }
  };

  const onPaste = (event: React.ClipboardEvent<HTMLInputElement>) => {
    event.preventDefault();
    const digits = onlyDigits(event.clipboardData.getData('text')).slice(0, length);
    commit(cellsFromValue(digits, length));
    focusCell(Math.min(digits.length, length - 1));
  };

  const state = hasError ? 'error' : success ? 'success' : undefined;
  return (
    <div className="CodeInput" data-state={state} role="group" aria-labelledby={labelledBy}>
      {cells.map((cell, i) => (
        <input
          key={i}
          ref={(element) => {
            inputs.current[i] = element;
          }}
          className="CodeInput-cell"
          type="text"
          inputMode="numeric"
          maxLength={1}
          autoComplete={i === 0 ? 'one-time-code' : 'off'}
          autoFocus={autoFocus && i === 0}
          aria-label={cellLabel(i + 1, length)}
          aria-invalid={hasError || undefined}
          value={cell}
          onChange={(event) => onType(i, event.target.value)}
          onKeyDown={(event) => onKeyDown(i, event)}
          onPaste={onPaste}
        />
      ))}
    </div>
  );
}
