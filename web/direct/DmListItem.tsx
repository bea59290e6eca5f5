import { NavLink } from 'react-router';
import type { DmConversation } from '../data/stores/useDmChannelsStore';
import { Avatar } from '../ui/avatar';
import { Icon } from '../ui/icons';
import { dmConversationTitle, recipientName, unreadBadgeText } from '../data/stores/dmConversations';

interface DmListItemProps {
  conversation: DmConversation;
  onClick?: () => void;
  blocked?: boolean;
  muted?: boolean;
}

/** One conversation of the list: avatar, title, block and mute marks, mention mark and unread count. */
export function DmListItem({ conversation, onClick, blocked = false, muted = false }: DmListItemProps) {
  const first = conversation.recipients.at(0);
  const title = dmConversationTitle(conversation);
  return (
    <NavLink
      to={`/direct/${conversation.id}`}
      className="DmListItem"
      onClick={onClick}
      data-testid="dm-list-item"
      data-blocked={blocked || undefined}
      data-muted={muted || undefined}
    >
      {first ? <Avatar id={first.id} file={first.avatar} size={24} name={recipientName(first)} /> : <Avatar id={conversation.id} size={24} name={title} />}
      <span className="DmListItem-title" data-blocked={blocked || undefined}>
        {title}
      </span>
      {blocked && <Icon name="block" size="sm" className="DmListItem-mark" />}
      {muted && <Icon name="notificationsoff" size="sm" className="DmListItem-mark" />}
      {conversation.unreadMentionCount > 0 && <span className="DmListItem-mention">@</span>}
      {conversation.unreadCount > 0 && <span className="DmListItem-unread">{unreadBadgeText(conversation.unreadCount)}</span>}
    </NavLink>
  );
}
