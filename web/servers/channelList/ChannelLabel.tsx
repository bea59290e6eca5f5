import type { ServerChannel } from '../../data/stores/useChannelsStore';
import { Icon, ImageIcon } from '../../ui/icons';
import { ChannelType, channelPictureName } from '../channels';
import './channelList.css';

/** A channel's picture, name and badges (lock, announcement). */
export function ChannelLabel({ channel, active = false }: { channel: ServerChannel; active?: boolean }) {
  return (
    <span className="ChannelLabel">
      <span className="ChannelLabel-tile" data-active={active || undefined}>
        <ImageIcon name={channelPictureName(channel)} size="md" />
      </span>
      <span className="ChannelLabel-name">{channel.name}</span>
      {channel.is_private && (
        <span className="ChannelLabel-badge" data-kind="lock">
          <Icon name="lock" size="sm" title="Канал закрыт паролем" />
        </span>
      )}
      {channel.type === ChannelType.ANNOUNCEMENT && (
        <span className="ChannelLabel-badge" data-kind="announcement">
          <Icon name="megaphone" size="sm" title="Канал объявлений" />
        </span>
      )}
    </span>
  );
}
