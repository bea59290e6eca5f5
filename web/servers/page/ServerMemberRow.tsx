import { useTranslation } from 'react-i18next';
import { MemberRole } from '../../data/permissions/memberRole';
import type { ServerMember } from '../../data/stores/useMembersStore';
import { i18n } from '../../platform/i18n/i18n';
import { Avatar } from '../../ui/avatar';
import type { ContextMenuTriggerProps } from '../../ui/context-menu';
import { TagChip } from '../../ui/rows';
import { memberDisplayName, roleColor } from '../memberOrder';
import './serverPage.css';

const ROLE_KEYS: Partial<Record<MemberRole, string>> = {
  [MemberRole.Owner]: 'serverPanel.roles.owner',
  [MemberRole.Admin]: 'serverPanel.roles.admin',
  [MemberRole.Moderator]: 'serverPanel.roles.moderator',
};

/** A member: avatar, name, and the tag (or the role's name for owners, admins and moderators). */
export function ServerMemberRow({
  member,
  onActivate,
  menuTrigger,
}: {
  member: ServerMember;
  onActivate?: (row: HTMLElement) => void;
  /** Makes the row the trigger of a context menu. */
  menuTrigger?: ContextMenuTriggerProps;
}) {
  const { t } = useTranslation(undefined, { i18n });
  const name = memberDisplayName(member);
  const roleKey = ROLE_KEYS[member.role];
  const chip = member.tag || (roleKey ? t(roleKey) : '');
  return (
    <div
      {...menuTrigger}
      className="ServerMemberRow"
      role="button"
      tabIndex={0}
      data-member-id={member.id}
      onClick={(event) => onActivate?.(event.currentTarget)}
      onKeyDown={(event) => {
        if (event.key !== 'Enter' && event.key !== ' ') return;
        event.preventDefault();
        onActivate?.(event.currentTarget);
      }}
    >
      <Avatar id={member.id} file={member.user.avatar} name={name} size={32} />
      <span className="ServerMemberRow-name">{name}</span>
      {chip && <TagChip label={chip} color={roleColor(member.role)} />}
    </div>
  );
}
