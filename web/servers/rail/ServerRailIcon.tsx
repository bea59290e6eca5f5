import type { Server } from '../../data/stores/useServersStore';
import { ImageIcon } from '../../ui/icons';
import { UnreadDot } from '../../ui/rows';
import { cssUrl } from '../../ui/avatar/cssUrl';
import { serverIconUrl } from '../serverRecords';

interface ServerRailIconProps {
  server: Server;
  isActive: boolean;
  isHorizontal: boolean;
  indicator: boolean;
}

/** A server's round 24 px icon in the rail, with its name beside it while it is the open one in the title bar. */
export function ServerRailIcon({ server, isActive, isHorizontal, indicator }: ServerRailIconProps) {
  const uploaded = serverIconUrl(server.id, server.icon);
  const sprite = server.icon_sprite;
  return (
    <span className="ServerRailIcon" data-active={isActive || undefined}>
      <span
        className="ServerRailIcon-picture"
        style={uploaded ? { backgroundImage: cssUrl(uploaded) } : sprite ? { background: sprite.icon_color } : undefined}
      >
        {!uploaded && sprite && <ImageIcon name={sprite.icon_id || 'bookmark'} size="md" />}
        {indicator && <UnreadDot variant="icon" />}
      </span>
      {isActive && isHorizontal && <span className="ServerRailIcon-name">{server.name}</span>}
    </span>
  );
}
