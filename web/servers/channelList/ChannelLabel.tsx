import type { ServerChannel } from '../../data/stores/useChannelsStore';
import { Icon, ImageIcon } from '../../ui/icons';
import { ChannelType, channelPictureName } from '../channels';
import { useTranslation } from 'react-i18next';
import { i18n } from '../../platform/i18n/i18n';
import './channelList.css';

/** A channel's picture, name and badges (lock, announcement). */
export function ChannelLabel({ channel, active = false }: { channel: ServerChannel; active?: boolean }) {
  const { t } = useTranslation(undefined, { i18n });
  return (
    <span className="ChannelLabel">
      <span className="ChannelLabel-tile" data-active={active || undefined}>
        <ImageIcon name={channelPictureName(channel)} size="md" />
      </span>
      <span className="ChannelLabel-name">{channel.name}</span>
      {channel.is_private && (
        <span className="ChannelLabel-badge" data-kind="lock">
          <Icon name="lock" size="sm" title={t('channelList.lockedChannel')} />
        </span>
      )}
      {channel.type === ChannelType.ANNOUNCEMENT && (
        <span className="ChannelLabel-badge" data-kind="announcement">
          <Icon name="megaphone" size="sm" title={t('channelList.announcementChannel')} />
        </span>
      )}
    </span>
  );
}
