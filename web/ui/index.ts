// Interface kit: the shared widgets of every screen.

// Placement and layers
export * from './placement';
export { Portal } from './portal/Portal';

// Icons
export * from './icons';

// Buttons and fields
export * from './buttons';
export * from './fields';
export * from './date-field';

// Select and multi-select
export * from './select';

// Popover and tooltip
export * from './popover';
export * from './tooltip';

// Modals, layers and confirmation
export * from './modal';

// Toast, progress, sliders, collapsible section and hotkey field
export * from './toast';
export * from './slider';
export * from './collapsible';
export * from './hotkey';

// Avatars and image tools
export * from './avatar';
export * from './image';

// Panels, rows and placeholders
export * from './panels';
export * from './rows';
export * from './placeholders';

// Context menus
export * from './context-menu';

// Stepper, data table and tabs
export * from './stepper';
export * from './table';
export * from './tabs';

// Loaders
export * from './loaders';
