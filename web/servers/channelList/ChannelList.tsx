import { useMemo, useState, type ReactNode } from 'react';
import { NavLink } from 'react-router';
import { useTranslation } from 'react-i18next';
import type { ServerChannel } from '../../data/stores/useChannelsStore';
import { useChannelsStore } from '../../data/stores/useChannelsStore';
import { useChannelInboxStore } from '../../data/sync/useChannelInboxStore';
import { i18n } from '../../platform/i18n/i18n';
import { useIsMobile } from '../../ui/layout/useIsMobile';
import { useUserSettingsStore } from '../../platform/settings/useUserSettingsStore';
import { ContextMenu, type ContextMenuTriggerProps } from '../../ui/context-menu';
import { Tooltip } from '../../ui/tooltip';
import { ChannelType, isGroupVoiceChannel, isNotAnnouncement } from '../channels';
import { ChannelLabel } from './ChannelLabel';
import { InviteToCallButton } from './InviteToCallButton';
import { ChannelMenuItems, RoomMenuItems } from './PlaceMenus';
import './channelList.css';

type ChannelSlot = (channel: ServerChannel) => ReactNode;
/** The call button of a channel or room row; `visible` while the pointer is over the row. */
export type CallButtonSlot = (channel: ServerChannel, visible: boolean) => ReactNode;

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

/** The invite and call buttons shown over a hovered row; their clicks stay with them. */
function RowButtons({ channel, hovered, callButtonSlot }: { channel: ServerChannel; hovered: boolean; callButtonSlot?: CallButtonSlot }) {
  return (
    <span className="RowButtons" onClick={(event) => event.stopPropagation()}>
      <InviteToCallButton visible={hovered} />
      {callButtonSlot?.(channel, hovered)}
    </span>
  );
}

/** A row's line; with menu content, a right click or the keyboard's menu key on it opens that menu. */
function RowLine({ menu, onHover, children }: { menu?: ReactNode; onHover: (hovered: boolean) => void; children: ReactNode }) {
  const line = (trigger?: ContextMenuTriggerProps) => (
    <div {...trigger} className="ChannelListItem-line" onPointerEnter={() => onHover(true)} onPointerLeave={() => onHover(false)}>
      {children}
    </div>
  );
  return menu === undefined ? line() : <ContextMenu trigger={line}>{menu}</ContextMenu>;
}

interface ChannelListItemProps {
  channel: ServerChannel;
  children?: ChannelSlot;
  callButtonSlot?: CallButtonSlot;
  to?: string;
  inCall?: boolean;
  contextMenuSlot?: ChannelSlot;
  hasAttention?: boolean;
}

/** A channel's row, a link to it, with what the page puts under it. */
export function ChannelListItem({ channel, children, callButtonSlot, to, inCall = false, contextMenuSlot, hasAttention = false }: ChannelListItemProps) {
  const onClick = useRowClick();
  const [hovered, setHovered] = useState(false);
  const hasRooms = (channel.children?.length ?? 0) > 0;
  return (
    <li className="ChannelListItem">
      <RowLine menu={contextMenuSlot?.(channel)} onHover={setHovered}>
        <NavLink to={to ?? channel.id} end className="ChannelListItem-row" onClick={onClick}>
          <ChannelLabel channel={channel} active={inCall} />
          {hasAttention && <AttentionMark channel={channel} />}
        </NavLink>
        {isNotAnnouncement(channel) && <RowButtons channel={channel} hovered={hovered} callButtonSlot={callButtonSlot} />}
      </RowLine>
      {children && (
        <div className="ChannelListItem-under" data-guide={hasRooms || undefined}>
          {children(channel)}
        </div>
      )}
    </li>
  );
}

function RoomListItem({ room, callButtonSlot, inCall }: { room: ServerChannel; callButtonSlot?: CallButtonSlot; inCall: boolean }) {
  const onClick = useRowClick();
  const [hovered, setHovered] = useState(false);
  return (
    <RowLine menu={<RoomMenuItems room={room} />} onHover={setHovered}>
      <NavLink to={`${room.parent_id}/${room.id}`} end className="RoomListItem" onClick={onClick}>
        <span className="RoomListItem-dot-box">
          <span className="RoomListItem-dot" data-in-call={inCall || undefined} />
        </span>
        <span className="RoomListItem-name">{room.name}</span>
      </NavLink>
      <RowButtons channel={room} hovered={hovered} callButtonSlot={callButtonSlot} />
    </RowLine>
  );
}

interface RoomListProps {
  rooms: ServerChannel[] | undefined;
  callButtonSlot?: CallButtonSlot;
  /** What goes under each room (its voice participants). */
  userListSlot?: ChannelSlot;
  /** The channel or room that holds the user's call; none outside a call. */
  inCallId?: string;
}

/** A channel's rooms, each a link below the channel. */
export function RoomList({ rooms, callButtonSlot, userListSlot, inCallId }: RoomListProps) {
  if (!Array.isArray(rooms) || rooms.length === 0) return null;
  return (
    <ul className="RoomList">
      {rooms.map((room) => (
        <li key={room.id}>
          <RoomListItem room={room} callButtonSlot={callButtonSlot} inCall={room.id === inCallId} />
          {userListSlot?.(room)}
        </li>
      ))}
    </ul>
  );
}

interface ChannelListProps {
  buttonsSlot?: ReactNode;
  afterButtonsSlot?: ReactNode;
  callButtonSlot?: CallButtonSlot;
  children?: ChannelSlot;
  /** The channel or room that holds the user's call; none outside a call. */
  inCallId?: string;
}

const channelMenu: ChannelSlot = (channel) => <ChannelMenuItems channel={channel} />;

/** The open server's channels in server order, without its group-voice channel. */
export function ChannelList({ buttonsSlot, afterButtonsSlot, callButtonSlot, children, inCallId }: ChannelListProps) {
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
            <ChannelListItem
              key={channel.id}
              channel={channel}
              callButtonSlot={callButtonSlot}
              inCall={channel.id === inCallId}
              contextMenuSlot={channelMenu}
              hasAttention={inbox[channel.id]?.hasUnreadMentions === true}
            >
              {children}
            </ChannelListItem>
          ))}
        </ul>
      )}
    </div>
  );
}
