export { SettingsRow, type SettingsRowProps } from './SettingsRow';
export { SettingsGroup } from './SettingsGroup';
export { CopyField, COPY_CONFIRM_MS, type CopyFieldProps } from './CopyField';
export { UnreadDot, type UnreadDotProps } from './UnreadDot';
export { TagChip, type TagChipProps } from './TagChip';
export { Divider, type DividerProps } from './Divider';
