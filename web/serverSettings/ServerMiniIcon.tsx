import type { Server } from '../data/stores/useServersStore';
import { cssUrl } from '../ui/avatar/cssUrl';
import { ImageIcon } from '../ui/icons/ImageIcon';
import { serverIconUrl } from '../servers/serverRecords';
import './serverSettings.css';

/** A 28 px round server icon, as the deletion question shows it. */
export function ServerMiniIcon({ server }: { server: Server }) {
  const uploaded = serverIconUrl(server.id, server.icon);
  if (uploaded) return <span className="ServerMiniIcon" style={{ backgroundImage: cssUrl(uploaded) }} aria-hidden="true" />;
  return (
    <span className="ServerMiniIcon" style={{ background: server.icon_sprite?.icon_color }} aria-hidden="true">
      <ImageIcon name={server.icon_sprite?.icon_id || 'bookmark'} size="sm" />
    </span>
  );
}
