export { PanelHeader } from './PanelHeader';
export { RightPanelToggle, type RightPanelToggleProps } from './RightPanelToggle';
export { ScreenStack, type ScreenStackProps, type ScreenMap } from './ScreenStack';
export { ScreenHeader, type ScreenHeaderProps } from './ScreenHeader';
export { ResizeHandle, type ResizeHandleProps } from './ResizeHandle';
export { MobileBackButton, type MobileBackButtonProps } from './MobileBackButton';
