import { useDmChannelsStore } from '../../data/stores/useDmChannelsStore';
import { isDesktopOs } from '../../platform/bridge/platform';
import { useIsMobile } from '../../ui/layout/useIsMobile';
import { TitleBar } from '../../ui/titlebar/TitleBar';
import { useMyServers } from '../useMyServers';
import { RailLink } from './RailLink';
import { ServerRailItem } from './ServerRailItem';
import { useTranslation } from 'react-i18next';
import { i18n } from '../../platform/i18n/i18n';
import './ServerRails.css';

function useUnreadDmCount(): number {
  return useDmChannelsStore((state) => state.ids.filter((id) => state.byId[id].unreadCount > 0).length);
}

/** Home, direct messages, the user's servers and server creation, in this order. */
function RailEntries({ isHorizontal }: { isHorizontal: boolean }) {
  const { t } = useTranslation(undefined, { i18n });
  const servers = useMyServers();
  const unreadDms = useUnreadDmCount();
  return (
    <nav className="RailEntries" data-orientation={isHorizontal ? 'horizontal' : 'vertical'} aria-label={t('serverRail.servers')}>
      <RailLink name="home" icon="room" label={t('serverRail.home')} />
      <RailLink name="direct" icon="message" label={t('serverRail.direct')} badge={unreadDms} badgeAriaLabel={t('serverRail.unreadDirect')} />
      {servers.map((server) => (
        <ServerRailItem key={server.id} server={server} isHorizontal={isHorizontal} />
      ))}
      <RailLink name="create-server" icon="plus" label={t('serverRail.createServer')} />
    </nav>
  );
}

/** The title bar on desktop systems: the entries (signed in, wide window), the drag region, the window buttons. */
export function ServerRail({ isAuth }: { isAuth: boolean }) {
  const isMobile = useIsMobile();
  return <TitleBar>{isAuth && !isMobile && <RailEntries isHorizontal />}</TitleBar>;
}

/** In a narrow window, the entries in a column at the left edge. */
export function MobileServerRail({ isAuth }: { isAuth: boolean }) {
  const isMobile = useIsMobile();
  if (!isMobile || !isAuth) return null;
  return (
    <div className="MobileServerRail" data-below-title-bar={isDesktopOs || undefined}>
      <RailEntries isHorizontal={false} />
    </div>
  );
}

export function ServerRails({ isAuth = true }: { isAuth?: boolean }) {
  return (
    <>
      <ServerRail isAuth={isAuth} />
      <MobileServerRail isAuth={isAuth} />
    </>
  );
}
