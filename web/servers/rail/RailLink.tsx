import type { ReactNode } from 'react';
import { NavLink, matchPath, useLocation } from 'react-router';
import { useIsMobile } from '../../ui/layout/useIsMobile';
import { useUserSettingsStore } from '../../platform/settings/useUserSettingsStore';
import { Icon } from '../../ui/icons';

export const railBadgeText = (badge: number): string => (badge > 99 ? '99+' : String(badge));

interface RailLinkProps {
  name: string;
  icon?: string;
  badge?: number;
  badgeAriaLabel?: string;
  /** The accessible name of the entry. */
  label: string;
  children?: (isActive: boolean) => ReactNode;
}

/** An entry of the rail: a link to "/" + name that keeps the user where they are inside that section. */
export function RailLink({ name, icon, badge = 0, badgeAriaLabel, label, children }: RailLinkProps) {
  const location = useLocation();
  const isMobile = useIsMobile();
  const setMobilePanelState = useUserSettingsStore((state) => state.setMobilePanelState);
  return (
    <NavLink
      to={`/${name}`}
      className="RailLink"
      aria-label={label}
      title={label}
      onClick={(event) => {
        if (matchPath(`/${name}/*`, location.pathname)) return event.preventDefault();
        if (isMobile) setMobilePanelState('left');
      }}
    >
      {({ isActive }) =>
        children ? (
          children(isActive)
        ) : (
          <>
            {icon && <Icon name={icon} size="lg" />}
            {badge > 0 && (
              <span className="RailLink-badge" aria-label={badgeAriaLabel ?? 'unread'}>
                {railBadgeText(badge)}
              </span>
            )}
          </>
        )
      }
    </NavLink>
  );
}
