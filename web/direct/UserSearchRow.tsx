import { Avatar } from '../ui/avatar';
import type { FoundUser } from './directApi';
import { recipientName } from '../data/stores/dmConversations';

interface UserSearchRowProps {
  user: FoundUser;
  disabled: boolean;
  onOpen: (user: FoundUser) => void;
}

/** A found user; a click opens the conversation with them. */
export function UserSearchRow({ user, disabled, onOpen }: UserSearchRowProps) {
  return (
    <button type="button" className="UserSearchRow" disabled={disabled} onClick={() => onOpen(user)} data-testid="user-search-row">
      <Avatar id={user.id} file={user.avatar} size={24} name={recipientName(user)} />
      <span className="UserSearchRow-name">{recipientName(user)}</span>
      <span className="UserSearchRow-username">{user.username}</span>
    </button>
  );
}
