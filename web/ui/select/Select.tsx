import { useEffect, useRef } from 'react';
import { SelectFrame, type SelectCommonProps } from './SelectFrame';
import { SelectMenu } from './SelectMenu';
import { SelectMenuOption } from './SelectMenuOption';
import { moveActiveIndex, selectOptionText, type OptionValue, type SelectOption } from './selectOptions';
import { useSelectMenu } from './useSelectMenu';
import { useTranslation } from 'react-i18next';
import { i18n } from '../../platform/i18n/i18n';

export interface SelectProps extends SelectCommonProps {
  options: readonly SelectOption[];
  value: OptionValue | null | undefined;
  onChange: (value: OptionValue) => void;
}

/** Picks one value from a list. */
export function Select({
  options,
  value,
  onChange,
  variant = 'accent',
  placeholder,
  searchable = false,
  searchPlaceholder,
  offset = 8,
  id,
  ...frame
}: SelectProps) {
  const { t } = useTranslation(undefined, { i18n });
  const menu = useSelectMenu({ id, options, textOf: selectOptionText, offset, ignoreOwnScroll: true });
  const { open, activeIndex, setActiveIndex, filtered, position } = menu;
  // Set when opening or a key moves the active option; hovering never scrolls.
  const scrollActiveIntoView = useRef(false);

  useEffect(() => {
    if (!position || !scrollActiveIntoView.current) return;
    scrollActiveIntoView.current = false;
    menu.menuRef.current?.querySelector('[data-active]')?.scrollIntoView?.({ block: 'nearest' });
  }, [position, activeIndex, menu.menuRef]);

  useEffect(() => {
    if (open && searchable) menu.searchRef.current?.focus();
  }, [open, searchable, menu.searchRef]);

  const selected = options.find((option) => option.value === value);

  const openMenu = () => {
    if (frame.disabled) return;
    const current = options.findIndex((option) => option.value === value);
    menu.setOpen(true);
    setActiveIndex(current === -1 ? 0 : current);
    scrollActiveIntoView.current = true;
  };

  const move = (step: 1 | -1) => {
    setActiveIndex(moveActiveIndex(filtered, activeIndex, step));
    scrollActiveIntoView.current = true;
  };

  const choose = (option: SelectOption | undefined) => {
    if (!option || option.disabled) return;
    onChange(option.value);
    menu.close();
    menu.triggerRef.current?.focus();
  };
  const chooseActive = () => choose(filtered[activeIndex]);

  const onOpenTriggerKeyDown = (event: React.KeyboardEvent<HTMLButtonElement>) => {
    if (event.key === 'Tab') {
      menu.close();
    } else if (event.key === ' ') {
      event.preventDefault();
      chooseActive();
    } else {
      menu.menuKeyHandler(move, chooseActive)(event);
    }
  };

  return (
    <SelectFrame
      {...frame}
      {...menu.frameProps(openMenu, onOpenTriggerKeyDown)}
      kind="select"
      variant={variant}
      showsPlaceholder={!selected}
      text={selected ? selected.label : (placeholder ?? t('kit.select.placeholder'))}
    >
      {open && (
        <SelectMenu
          {...menu.menuProps(searchable, searchPlaceholder ?? t('kit.select.search'))}
          multiselectable={false}
          onKeyDown={menu.menuKeyHandler(move, chooseActive)}
        >
          {filtered.map((option, index) => (
            <SelectMenuOption
              key={String(option.value)}
              selected={option.value === value}
              active={index === activeIndex}
              disabled={option.disabled}
              onHover={() => setActiveIndex(index)}
              aria-disabled={option.disabled || undefined}
              data-selected={option.value === value || undefined}
              onClick={() => choose(option)}
            >
              <span className="SelectMenu-label">{option.label}</span>
              {option.description && <span className="SelectMenu-description">{option.description}</span>}
            </SelectMenuOption>
          ))}
        </SelectMenu>
      )}
    </SelectFrame>
  );
}
