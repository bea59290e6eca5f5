export { HotkeyField, type HotkeyFieldProps } from './HotkeyField';
export { KEY_LABELS, keyLabel } from './keyLabel';
