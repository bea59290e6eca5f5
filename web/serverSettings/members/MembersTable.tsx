import { outranks, type MemberRole } from '../../data/permissions/memberRole';
import type { ServerMember } from '../../data/stores/useMembersStore';
import { roleColor } from '../../servers/memberOrder';
import { TagChip } from '../../ui/rows';
import { DataTable, type DataTableColumn, type DataTableSort } from '../../ui/table';
import { UserCell } from '../settingsScreenPieces';
import { roleLabel } from './memberAdminRules';
import { RowDecision } from './RowDecision';
import { VoiceGrantsCell } from './VoiceGrantsCell';
import { useTranslation } from 'react-i18next';
import { i18n } from '../../platform/i18n/i18n';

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
  const { t } = useTranslation(undefined, { i18n });
  const columns: DataTableColumn<ServerMember>[] = [
    { key: 'user', header: t('serverSettings.columns.user'), sortable: true, render: (member) => <UserCell user={member.user} /> },
    {
      key: 'tag',
      header: t('serverSettings.members.columns.tag'),
      width: 'minmax(0, 0.7fr)',
      sortable: true,
      render: (member) => (member.tag ? <TagChip label={member.tag} color={roleColor(member.role)} /> : <span className="MembersTable-none">—</span>),
    },
    { key: 'role', header: t('serverSettings.members.columns.role'), width: '170px', muted: true, sortable: true, render: (member) => roleLabel(member.role) },
    { key: 'voice', header: 'Voice', width: '70px', sortable: true, render: (member) => <VoiceGrantsCell member={member} /> },
    {
      key: 'actions',
      header: null,
      width: '64px',
      align: 'end',
      render: (member) =>
        mayBan && myRole !== undefined && outranks(myRole, member.role) ? (
<RowDecision variant="reject" iconName="messageerror" title={t('serverSettings.members.ban')} onPress={() => onBan(member)} />
        ) : null,
    },
  ];
  return <DataTable columns={columns} data={members} getRowId={(member) => member.id} sort={sort} onSortChange={onSortChange} onRowClick={onOpen} />;
}
