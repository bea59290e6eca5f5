export { Tabs, type TabsProps, type TabItem } from './Tabs';
export { ToggleChip, type ToggleChipProps } from './ToggleChip';
