import { PickerField, type PickerFieldProps } from './PickerField';

/** Date input (callers pass type "date") with a calendar button. */
export function DateField(props: PickerFieldProps) {
  return <PickerField {...props} kind="date" iconSize="md" />;
}
