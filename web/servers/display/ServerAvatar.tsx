import type { Server } from '../../data/stores/useServersStore';
import { cssUrl } from '../../ui/avatar/cssUrl';
import { joinClasses } from '../../ui/buttons/Button';
import { ImageIcon } from '../../ui/icons';
import { serverIconUrl } from '../serverRecords';
import './serverDisplay.css';

interface ServerAvatarProps {
  server: Server;
  size?: number;
  iconSize?: string;
  className?: string;
}

/** A server's round avatar: the uploaded picture, else its sprite picture on its colour, else its initial. */
export function ServerAvatar({ server, size = 48, iconSize = 'xxl', className }: ServerAvatarProps) {
  const uploaded = serverIconUrl(server.id, server.icon);
  const sprite = server.icon_sprite;
  const style = { width: size, height: size, fontSize: size * 0.4 };
  if (uploaded) return <span className={joinClasses('ServerAvatar', className)} style={{ ...style, backgroundImage: cssUrl(uploaded) }} />;
  if (sprite) {
    return (
      <span className={joinClasses('ServerAvatar', className)} style={{ ...style, background: sprite.icon_color }}>
        <ImageIcon name={sprite.icon_id || 'bookmark'} size={iconSize} />
      </span>
    );
  }
  return (
    <span className={joinClasses('ServerAvatar', className)} data-initial="" style={style}>
      {(server.name ?? '').trim().charAt(0).toUpperCase()}
    </span>
  );
}
