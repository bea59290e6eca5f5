import { useTranslation } from 'react-i18next';
import type { ServerChannel } from '../data/stores/useChannelsStore';
import type { DmConversation } from '../data/stores/useDmChannelsStore';
import { dmConversationTitle } from '../data/stores/dmConversations';
import { ChannelLabel } from '../servers/channelList/ChannelLabel';
import { i18n } from '../platform/i18n/i18n';
import { MobileBackButton, PanelHeader, RightPanelToggle } from '../ui/panels';

/** The bar above the feed: the back arrow of the narrow layout, what is open, its description, the right-panel toggle. */
export function ChannelHeader({ channel, conversation }: { channel?: ServerChannel; conversation?: DmConversation }) {
  const { t } = useTranslation(undefined, { i18n });
  const description = channel?.description?.trim();
  return (
    <PanelHeader>
      <div className="ChannelHeader" data-testid="channel-header">
        <MobileBackButton targetPanel="left" label={t('controls.back')} />
        <div className="ChannelHeader-title">
          {channel ? (
            <ChannelLabel channel={channel} />
          ) : (
            <span className="ChannelHeader-name">{conversation ? dmConversationTitle(conversation) : ''}</span>
          )}
          {description ? (
            <span className="ChannelHeader-description" title={description}>
              {description}
            </span>
          ) : null}
        </div>
        <div className="ChannelHeader-toggle" data-mobile-right-toggle="">
          <RightPanelToggle />
        </div>
      </div>
    </PanelHeader>
  );
}
