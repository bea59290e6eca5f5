export { ContextMenu, type ContextMenuProps, type ContextMenuTriggerProps } from './ContextMenu';
export { MenuItem, type MenuItemProps } from './MenuItem';
export { MenuLabel } from './MenuLabel';
export { MenuCustomItem } from './MenuCustomItem';
export { Submenu, type SubmenuProps } from './Submenu';
export { MenuContext, useMenuContext, type MenuContextValue } from './MenuContext';
export { MENU_VIEWPORT_MARGIN, SUBMENU_MAX_HEIGHT, placeContextMenu, placeSubmenu, type SubmenuPlacement } from './menuPlacement';
