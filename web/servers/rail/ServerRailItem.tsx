import { useServerNotificationsEnabled } from '../../data/notifications/notificationSettings';
import { useServerInboxStore } from '../../data/stores/useServerInboxStore';
import type { Server } from '../../data/stores/useServersStore';
import { useHasUnseenEvents } from '../serverEvents';
import { RailLink } from './RailLink';
import { ServerRailIcon } from './ServerRailIcon';

/** A server's rail entry; lit for unseen events (unless muted) or unread mentions. */
export function ServerRailItem({ server, isHorizontal = true }: { server: Server; isHorizontal?: boolean }) {
  const unseenEvents = useHasUnseenEvents(server.id);
  const notificationsOn = useServerNotificationsEnabled(server.id);
  const mentions = useServerInboxStore((state) => state.byId[server.id]?.hasUnreadMentions === true);
  const indicator = (unseenEvents && notificationsOn) || mentions;
  return (
    <RailLink name={server.id} label={server.name ?? ''}>
      {(isActive) => <ServerRailIcon server={server} isActive={isActive} isHorizontal={isHorizontal} indicator={indicator} />}
    </RailLink>
  );
}
