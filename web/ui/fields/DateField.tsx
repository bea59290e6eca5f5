import { PickerField, type PickerFieldProps } from './PickerField';

/** Date input (callers pass type "date") with a calendar button in place of the engine's own indicator. */
export function DateField(props: PickerFieldProps) {
  return <PickerField {...props} iconSize="md" />;
}
