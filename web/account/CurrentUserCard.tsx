import type { ReactNode } from 'react';
import { useSessionStore } from '../data/session/useSessionStore';
import { Avatar } from '../ui/avatar/Avatar';
import { ConnectionQuality } from '../voice/ConnectionQuality';
import { userName } from '../data/records/userName';
import './CurrentUserCard.css';

/** The signed-in user's row at the foot of a side panel, with the panel's buttons beside it. */
export function CurrentUserCard({ buttonSlot }: { buttonSlot?: ReactNode }) {
  const me = useSessionStore((state) => state.me);
  if (!me) return null;
  const name = userName(me);
  return (
    <div className="CurrentUserCard" data-testid="current-user-card">
      <Avatar id={me.id} file={me.avatar} name={name} size={24} />
      <span className="CurrentUserCard-name">{name}</span>
      <ConnectionQuality />
      {buttonSlot && <div className="CurrentUserCard-buttons">{buttonSlot}</div>}
    </div>
  );
}
