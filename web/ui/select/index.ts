export { Select, type SelectProps } from './Select';
export { MultiSelect, type MultiSelectProps } from './MultiSelect';
export { type SelectCommonProps } from './SelectFrame';
export {
  filterOptions,
  moveActiveIndex,
  toggleValue,
  type OptionValue,
  type SelectOption,
  type MultiSelectOption,
} from './selectOptions';
