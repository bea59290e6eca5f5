import { useEffect, useId } from 'react';
import { Checkbox } from '../fields/Checkbox';
import { SelectFrame, type SelectCommonProps } from './SelectFrame';
import { SelectMenu } from './SelectMenu';
import { moveActiveIndex, multiSelectOptionText, toggleValue, type MultiSelectOption, type OptionValue } from './selectOptions';
import { OPENING_KEYS, useSelectMenu } from './useSelectMenu';

export interface MultiSelectProps extends SelectCommonProps {
  options: readonly MultiSelectOption[];
  /** The chosen values, in the order they were added. */
  value: readonly OptionValue[];
  onChange: (values: OptionValue[]) => void;
}

/** Picks any number of values; the menu stays open while toggling. */
export function MultiSelect({
  options,
  value,
  onChange,
  variant = 'default',
  placeholder = 'Выберите из списка',
  searchable = true,
  searchPlaceholder = 'Поиск',
  offset = 8,
  id,
  ...frame
}: MultiSelectProps) {
  const generatedId = useId();
  const triggerId = id ?? generatedId;
  const menu = useSelectMenu({ options, textOf: multiSelectOptionText, offset, ignoreOwnScroll: false });
  const { open, activeIndex, setActiveIndex, filtered } = menu;

  useEffect(() => {
    if (open) (searchable ? menu.searchRef : menu.menuRef).current?.focus();
  }, [open, searchable, menu.searchRef, menu.menuRef]);

  const text = value
    .map((entry) => options.find((option) => option.value === entry)?.label)
    .filter((label): label is string => label !== undefined)
    .join(', ');

  const openMenu = () => {
    if (frame.disabled) return;
    menu.setOpen(true);
    setActiveIndex(-1);
  };

  const toggle = (option: MultiSelectOption | undefined) => {
    if (!option || option.disabled) return;
    onChange(toggleValue(value, option.value));
  };

  const onTriggerKeyDown = (event: React.KeyboardEvent<HTMLButtonElement>) => {
    if (!open && OPENING_KEYS.has(event.key)) {
      event.preventDefault();
      openMenu();
    }
  };

  return (
    <SelectFrame
      {...frame}
      kind="multi"
      id={triggerId}
      variant={variant}
      open={open}
      showsPlaceholder={text === ''}
      text={text === '' ? placeholder : text}
      triggerRef={menu.triggerRef}
      onTriggerClick={() => (open ? menu.close() : openMenu())}
      onTriggerKeyDown={onTriggerKeyDown}
    >
      {open && (
        <SelectMenu
          id={triggerId}
          multiselectable
          position={menu.position}
          menuRef={menu.menuRef}
          onKeyDown={menu.menuKeyHandler(
            (step) => setActiveIndex(moveActiveIndex(filtered, activeIndex, step)),
            () => toggle(filtered[activeIndex]),
          )}
          search={menu.searchRow(searchable, searchPlaceholder)}
          empty={filtered.length === 0}
        >
          {filtered.map((option, index) => {
            const checked = value.includes(option.value);
            return (
              <div
                key={String(option.value)}
                className="SelectMenu-option"
                data-kind="multi"
                role="option"
                aria-selected={checked}
                data-active={(index === activeIndex && !option.disabled) || undefined}
                data-disabled={option.disabled || undefined}
                onMouseEnter={() => !option.disabled && setActiveIndex(index)}
              >
                <Checkbox
                  checked={checked}
                  disabled={option.disabled}
                  onChange={() => toggle(option)}
                  label={
                    <>
                      {option.icon}
                      {option.label}
                    </>
                  }
                />
              </div>
            );
          })}
        </SelectMenu>
      )}
    </SelectFrame>
  );
}
