export { Popover, type PopoverProps, type PopoverTriggerProps } from './Popover';
export { useControllableState } from './useControllableState';
