export type OptionValue = string | number;

export interface SelectOption {
  value: OptionValue;
  label: string;
  description?: string;
  disabled?: boolean;
}

export interface MultiSelectOption {
  value: OptionValue;
  label: string;
  icon?: React.ReactNode;
  disabled?: boolean;
}

/** Keeps the options whose text contains the trimmed, lower-cased query; an empty query keeps all. */
export function filterOptions<T>(options: readonly T[], query: string, textOf: (option: T) => string): T[] {
  const needle = query.trim().toLowerCase();
  if (needle === '') return options.slice();
  return options.filter((option) => textOf(option).toLowerCase().includes(needle));
}

export const selectOptionText = (option: SelectOption) => `${option.label} ${option.description ?? ''}`;
export const multiSelectOptionText = (option: MultiSelectOption) => option.label;

/**
 * The next enabled option from `index` in the direction of `step` (+1 down, −1 up), wrapping
 * around. With no active option (−1) a step down starts before the first and a step up after the
 * last. When every option is disabled the index stays; with no options it is −1.
 */
export function moveActiveIndex(options: readonly { disabled?: boolean }[], index: number, step: 1 | -1): number {
  const count = options.length;
  if (count === 0) return -1;
  let candidate = index === -1 ? (step > 0 ? -1 : count) : index;
  for (let tries = 0; tries < count; tries++) {
    candidate = (candidate + step + count) % count;
    if (!options[candidate].disabled) return candidate;
  }
  return index;
}

/** The array with the value removed when present, else appended. */
export function toggleValue(values: readonly OptionValue[], value: OptionValue): OptionValue[] {
  return values.includes(value) ? values.filter((entry) => entry !== value) : [...values, value];
}
