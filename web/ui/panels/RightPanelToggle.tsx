import type { ReactNode } from 'react';
import { useIsMobile } from '../layout/useIsMobile';
import { useUserSettingsStore } from '../../platform/settings/useUserSettingsStore';
import { IconButton } from '../buttons/IconButton';
import { MobileBackButton } from './MobileBackButton';
import './RightPanelToggle.css';

export interface RightPanelToggleProps {
  /** False: only the row of children (the left panel's header). */
  isRight?: boolean;
  children?: ReactNode;
}

/** Shows or hides the right panel; on the narrow layout it also switches the column shown. */
export function RightPanelToggle({ isRight = true, children }: RightPanelToggleProps) {
  const isMobile = useIsMobile();
  const visible = useUserSettingsStore((state) => state.settings.ui.rightPanelVisible);
  const setRightPanelVisible = useUserSettingsStore((state) => state.setRightPanelVisible);
  const setMobilePanelState = useUserSettingsStore((state) => state.setMobilePanelState);

  const toggle = () => {
    const next = !visible;
    setRightPanelVisible(next);
    if (isMobile) setMobilePanelState(next ? 'right' : 'main');
  };

  let control: ReactNode = null;
  if (isRight && isMobile && visible) control = <MobileBackButton targetPanel="main" />;
  else if (isRight) control = <IconButton iconName="panelright" isControl aria-pressed={visible} onClick={toggle} />;

  const hasChildren = children !== undefined && children !== null && children !== false;
  return (
    <div className="RightPanelToggle" data-fill={hasChildren || undefined}>
      {control}
      {hasChildren && <div className="RightPanelToggle-content">{children}</div>}
    </div>
  );
}
