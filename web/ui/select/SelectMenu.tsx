import type { ReactNode } from 'react';
import { ControlIcon } from '../icons/ControlIcon';
import { Input } from '../fields/Input';
import { Floating } from '../placement/Floating';
import type { SelectMenuPosition } from '../placement/selectMenuPosition';
import { useTranslation } from 'react-i18next';
import { i18n } from '../../platform/i18n/i18n';
import '../fields/FieldAdornment.css';
import './SelectMenu.css';

interface SelectMenuProps {
  id: string;
  multiselectable: boolean;
  position: SelectMenuPosition | null;
  menuRef: React.Ref<HTMLDivElement>;
  onKeyDown: (event: React.KeyboardEvent<HTMLDivElement>) => void;
  search?: {
    placeholder: string;
    query: string;
    setQuery: (text: string) => void;
    inputRef: React.RefObject<HTMLInputElement | null>;
  };
  empty: boolean;
  children: ReactNode;
}

/** The floating list box of a select: search row, option rows or the empty state. */
export function SelectMenu({ id, multiselectable, position, menuRef, onKeyDown, search, empty, children }: SelectMenuProps) {
  const { t } = useTranslation(undefined, { i18n });
  return (
    <Floating
      ref={menuRef}
      position={position}
      id={`${id}-listbox`}
      className="SelectMenu"
      role="listbox"
      aria-multiselectable={multiselectable || undefined}
      tabIndex={-1}
      data-flipped={position?.flipped || undefined}
      style={{ minWidth: position?.minWidth }}
      onKeyDown={onKeyDown}
    >
      {search && (
        <div className="SelectMenu-search">
          <Input
            ref={search.inputRef}
            size="md"
            value={search.query}
            placeholder={search.placeholder}
            onChange={(event) => search.setQuery(event.target.value)}
          />
          {search.query !== '' && (
            <button
              type="button"
              className="FieldAdornment SelectMenu-clear"
              aria-label={t('kit.select.clearSearch')}
              onClick={() => {
                search.setQuery('');
                search.inputRef.current?.focus();
              }}
            >
              <ControlIcon name="x" size="sm" />
            </button>
          )}
        </div>
      )}
      <div className="SelectMenu-list">{empty ? <div className="SelectMenu-empty">{t('kit.nothingFound')}</div> : children}</div>
    </Floating>
  );
}
