import { outranks, type MemberRole } from '../../data/permissions/memberRole';
import type { ServerMember } from '../../data/stores/useMembersStore';
import { roleColor } from '../../servers/memberOrder';
import { TagChip } from '../../ui/rows';
import { DataTable, type DataTableColumn, type DataTableSort } from '../../ui/table';
import { UserCell } from '../settingsScreenPieces';
import { ROLE_LABELS } from './memberAdminRules';
import { RowDecision } from './RowDecision';
import { VoiceGrantsCell } from './VoiceGrantsCell';

interface MembersTableProps {
  members: ServerMember[];
  sort: DataTableSort;
  onSortChange: (sort: DataTableSort) => void;
  mayBan: boolean;
  myRole: MemberRole | undefined;
  onOpen: (member: ServerMember) => void;
  onBan: (member: ServerMember) => void;
}

/** The member list with its sortable columns; a row opens the member's settings. */
export function MembersTable({ members, sort, onSortChange, mayBan, myRole, onOpen, onBan }: MembersTableProps) {
  const columns: DataTableColumn<ServerMember>[] = [
    { key: 'user', header: 'Пользователь', sortable: true, render: (member) => <UserCell user={member.user} /> },
    {
      key: 'tag',
      header: 'Тег',
      width: 'minmax(0, 0.7fr)',
      sortable: true,
      render: (member) => (member.tag ? <TagChip label={member.tag} color={roleColor(member.role)} /> : <span className="MembersTable-none">—</span>),
    },
    { key: 'role', header: 'Роль', width: '170px', muted: true, sortable: true, render: (member) => ROLE_LABELS[member.role] },
    { key: 'voice', header: 'Voice', width: '70px', sortable: true, render: (member) => <VoiceGrantsCell member={member} /> },
    {
      key: 'actions',
      header: null,
      width: '64px',
      align: 'end',
      render: (member) =>
        mayBan && myRole !== undefined && outranks(myRole, member.role) ? (
<RowDecision variant="reject" iconName="messageerror" title="Забанить" onPress={() => onBan(member)} />
        ) : null,
    },
  ];
  return <DataTable columns={columns} data={members} getRowId={(member) => member.id} sort={sort} onSortChange={onSortChange} onRowClick={onOpen} />;
}
