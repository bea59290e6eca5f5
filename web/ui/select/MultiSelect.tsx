import { useEffect } from 'react';
import { Checkbox } from '../fields/Checkbox';
import { SelectFrame, type SelectCommonProps } from './SelectFrame';
import { SelectMenu } from './SelectMenu';
import { SelectMenuOption } from './SelectMenuOption';
import { moveActiveIndex, multiSelectOptionText, toggleValue, type MultiSelectOption, type OptionValue } from './selectOptions';
import { useSelectMenu } from './useSelectMenu';
import { useTranslation } from 'react-i18next';
import { i18n } from '../../platform/i18n/i18n';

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
  placeholder,
  searchable = true,
  searchPlaceholder,
  offset = 8,
  id,
  ...frame
}: MultiSelectProps) {
  const { t } = useTranslation(undefined, { i18n });
  const menu = useSelectMenu({ id, options, textOf: multiSelectOptionText, offset, ignoreOwnScroll: false });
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

  return (
    <SelectFrame
      {...frame}
      {...menu.frameProps(openMenu)}
      kind="multi"
      variant={variant}
      showsPlaceholder={text === ''}
      text={text === '' ? (placeholder ?? t('kit.select.multiPlaceholder')) : text}
    >
      {open && (
        <SelectMenu
          {...menu.menuProps(searchable, searchPlaceholder ?? t('kit.select.search'))}
          multiselectable
          onKeyDown={menu.menuKeyHandler(
            (step) => setActiveIndex(moveActiveIndex(filtered, activeIndex, step)),
            () => toggle(filtered[activeIndex]),
          )}
        >
          {filtered.map((option, index) => {
            const checked = value.includes(option.value);
            return (
              <SelectMenuOption
                key={String(option.value)}
                selected={checked}
                active={index === activeIndex}
                disabled={option.disabled}
                onHover={() => setActiveIndex(index)}
                data-kind="multi"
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
              </SelectMenuOption>
            );
          })}
        </SelectMenu>
      )}
    </SelectFrame>
  );
}
