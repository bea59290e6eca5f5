import { PickerField, type PickerFieldProps } from './PickerField';

/** Time input with a calendar button in place of the engine's own indicator. */
export function TimeField(props: Omit<PickerFieldProps, 'type'>) {
  return <PickerField {...props} type="time" iconSize="lg" />;
}
