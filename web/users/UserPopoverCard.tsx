import { MemberRole } from '../data/permissions/memberRole';
import type { PopoverFallbackUser } from '../data/stores/useUserPopoverStore';
import { useMembersStore } from '../data/stores/useMembersStore';
import { useServersStore } from '../data/stores/useServersStore';
import { useSessionStore } from '../data/session/useSessionStore';
import { useOpenDm } from '../direct/useOpenDm';
import { Avatar } from '../ui/avatar';
import { IconButton } from '../ui/buttons';
import { Tooltip } from '../ui/tooltip';
import { MemberTagEditor } from './MemberTagEditor';
import { canEditMemberTag, popoverName } from './popoverRules';
import { UserHandle } from './UserHandle';
import { VoiceGrantBadge } from './VoiceGrantBadge';
import './users.css';

const WRITE_MESSAGE = 'Написать сообщение';

function GrantBadge({ variant, name, granted }: { variant: 'group' | 'global'; name: string; granted: boolean }) {
  const text = `${name} — ${granted ? 'доступен' : 'недоступен'}`;
  return (
    <Tooltip content={text}>
      <span aria-label={text} role="img">
        <VoiceGrantBadge variant={variant} active={granted} size="lg" />
      </span>
    </Tooltip>
  );
}

export interface UserPopoverCardProps {
  serverId: string | undefined;
  userId: string;
  fallbackUser?: PopoverFallbackUser;
  onClose: () => void;
}

/** The small profile card of a user: picture, name, handle, and on a server the member's tag and voice grants. */
export function UserPopoverCard({ serverId, userId, fallbackUser, onClose }: UserPopoverCardProps) {
  const myId = useSessionStore((state) => (state.me ? String(state.me.id) : undefined));
  const member = useMembersStore((state) => (serverId && state.loadedServerId === serverId ? state.byId.get(userId) : undefined));
  const myRole = useMembersStore((state) => (serverId && myId && state.loadedServerId === serverId ? state.byId.get(myId)?.role : undefined));
  const permissions = useServersStore((state) => (serverId ? state.getById(serverId)?.permissions : undefined));
  // A failure shows nothing here: the hook logs it.
  const { openDm, pending } = useOpenDm();
  const user = member?.user ?? fallbackUser;
  if (!user) return null;
  const name = popoverName(user);
  const canEdit = canEditMemberTag({ myId, userId, isMember: member !== undefined, permissions, myRole, theirRole: member?.role });
  return (
    <div className="UserPopoverCard" data-user-id={userId}>
      {userId !== myId && (
        <IconButton
          className="UserPopoverCard-message"
          iconName="message"
          size="md"
          title={WRITE_MESSAGE}
          aria-label={WRITE_MESSAGE}
          disabled={pending}
          onClick={() => void openDm({ id: userId, username: user.username ?? '', displayName: user.displayName, avatar: user.avatar }, { beforeNavigate: onClose })}
        />
      )}
      <Avatar id={userId} file={user.avatar} name={name} size={52} />
      <div className="UserPopoverCard-name">{name}</div>
      <UserHandle value={user.username ?? ''} size="sm" />
      {serverId && (
        <div className="UserPopoverCard-tag">
          <MemberTagEditor
            serverId={serverId}
            userId={userId}
            tag={member?.tag ?? ''}
            role={member?.role ?? MemberRole.Unspecified}
            canEdit={canEdit}
          />
        </div>
      )}
      {member && (
        <div className="UserPopoverCard-badges">
          <GrantBadge variant="group" name="Group Voice" granted={member.canUseGroupVoice} />
          <GrantBadge variant="global" name="Global Voice" granted={member.canUseGlobalVoice} />
        </div>
      )}
    </div>
  );
}
