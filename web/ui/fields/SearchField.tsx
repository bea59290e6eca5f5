import { useRef, useState } from 'react';
import { joinClasses } from '../buttons/Button';
import { Icon } from '../icons/Icon';
import './SearchField.css';

export interface SearchFieldProps {
  value: string;
  onChange: (text: string) => void;
  placeholder?: string;
  clearLabel?: string;
  className?: string;
}

/** Search box: icon and placeholder while idle, a focus frame while typing, a clear button. */
export function SearchField({ value, onChange, placeholder, clearLabel, className }: SearchFieldProps) {
  const [focused, setFocused] = useState(false);
  const inputRef = useRef<HTMLInputElement>(null);
  // A press on the icon, the padding or the clear button must not take the focus away from the input.
  const keepFocusInInput = (event: React.MouseEvent) => {
    if (event.target === inputRef.current) return;
    event.preventDefault();
    inputRef.current?.focus();
  };
  return (
    <div className={joinClasses('SearchField', className)} data-focused={focused || undefined} onMouseDown={keepFocusInInput}>
      {!focused && <Icon name="search" size="md" className="SearchField-icon" />}
      <input
        ref={inputRef}
        className="SearchField-input"
        type="text"
        value={value}
        placeholder={focused ? undefined : placeholder}
        onChange={(event) => onChange(event.target.value)}
        onFocus={() => setFocused(true)}
        onBlur={() => setFocused(false)}
      />
      {(focused || value !== '') && (
        <button
          type="button"
          className="SearchField-clear"
          aria-label={clearLabel}
          onClick={() => {
            onChange('');
            inputRef.current?.focus();
          }}
        >
          <Icon name="close" size="md" />
        </button>
      )}
    </div>
  );
}
