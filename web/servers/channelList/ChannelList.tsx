import { useMemo, type ReactNode } from 'react';
import { NavLink } from 'react-router';
import { useTranslation } from 'react-i18next';
import type { ServerChannel } from '../../data/stores/useChannelsStore';
import { useChannelsStore } from '../../data/stores/useChannelsStore';
import { useChannelInboxStore } from '../../data/sync/useChannelInboxStore';
import { i18n } from '../../shell/i18n/i18n';
import { useIsMobile } from '../../shell/layout/useIsMobile';
import { useUserSettingsStore } from '../../shell/settings/useUserSettingsStore';
import { Tooltip } from '../../ui/tooltip';
import { ChannelType, isGroupVoiceChannel } from '../channels';
import { ChannelLabel } from './ChannelLabel';
import './channelList.css';

type ChannelSlot = (channel: ServerChannel) => ReactNode;

/** Follows a row's link; in a narrow window it shows the main column first. */
function useRowClick(): () => void {
  const isMobile = useIsMobile();
  const setMobilePanelState = useUserSettingsStore((state) => state.setMobilePanelState);
  return () => {
    if (isMobile) setMobilePanelState('main');
  };
}

function AttentionMark({ channel }: { channel: ServerChannel }) {
  if (channel.type === ChannelType.ANNOUNCEMENT) {
    return (
      <Tooltip content="Есть новая публикация">
        <span className="ChannelListItem-dot" aria-label="Есть новая публикация" />
      </Tooltip>
    );
  }
  return (
    <Tooltip content="Есть упоминание">
      <span className="ChannelListItem-at" aria-label="Есть упоминание">
        @
      </span>
    </Tooltip>
  );
}

interface ChannelListItemProps {
  channel: ServerChannel;
  children?: ChannelSlot;
  to?: string;
  inCall?: boolean;
  hasAttention?: boolean;
}

/** A channel's row, a link to it, with what the page puts under it. */
export function ChannelListItem({ channel, children, to, inCall = false, hasAttention = false }: ChannelListItemProps) {
  const onClick = useRowClick();
  const hasRooms = (channel.children?.length ?? 0) > 0;
  return (
    <li className="ChannelListItem">
      <NavLink to={to ?? channel.id} end className="ChannelListItem-row" onClick={onClick}>
        <ChannelLabel channel={channel} active={inCall} />
        {hasAttention && <AttentionMark channel={channel} />}
      </NavLink>
      {children && (
        <div className="ChannelListItem-under" data-guide={hasRooms || undefined}>
          {children(channel)}
        </div>
      )}
    </li>
  );
}

/** A channel's rooms, each a link below the channel. */
export function RoomList({ rooms }: { rooms: ServerChannel[] | undefined }) {
  const onClick = useRowClick();
  if (!Array.isArray(rooms) || rooms.length === 0) return null;
  return (
    <ul className="RoomList">
      {rooms.map((room) => (
        <li key={room.id}>
          <NavLink to={`${room.parent_id}/${room.id}`} end className="RoomListItem" onClick={onClick}>
            <span className="RoomListItem-dot-box">
              <span className="RoomListItem-dot" />
            </span>
            <span className="RoomListItem-name">{room.name}</span>
          </NavLink>
        </li>
      ))}
    </ul>
  );
}

interface ChannelListProps {
  buttonsSlot?: ReactNode;
  afterButtonsSlot?: ReactNode;
  children?: ChannelSlot;
}

/** The open server's channels in server order, without its group-voice channel. */
export function ChannelList({ buttonsSlot, afterButtonsSlot, children }: ChannelListProps) {
  const { t } = useTranslation(undefined, { i18n });
  const ids = useChannelsStore((state) => state.ids);
  const byId = useChannelsStore((state) => state.byId);
  const inbox = useChannelInboxStore((state) => state.byId);
  const listed = useMemo(() => ids.map((id) => byId[id]).filter((channel) => !isGroupVoiceChannel(channel)), [ids, byId]);
  return (
    <div className="ChannelList">
      {buttonsSlot !== undefined && <div className="ChannelList-buttons">{buttonsSlot}</div>}
      {afterButtonsSlot}
      {listed.length === 0 ? (
        <p className="ChannelList-zero">{t('channelList.zeroData')}</p>
      ) : (
        <ul className="ChannelList-channels" aria-label="Каналы">
          {listed.map((channel) => (
            <ChannelListItem key={channel.id} channel={channel} hasAttention={inbox[channel.id]?.hasUnreadMentions === true}>
              {children}
            </ChannelListItem>
          ))}
        </ul>
      )}
    </div>
  );
}
