import type { MemberRole } from '../../data/permissions/memberRole';
import { DataTable, type DataTableColumn } from '../../ui/table';
import { Tooltip } from '../../ui/tooltip';
import { formatShortDate } from '../formatShortDate';
import { ROLE_LABELS } from '../members/memberAdminRules';
import { RowDecision } from '../members/RowDecision';
import { SettingsEmpty, SettingsError, SettingsLoading, UserCell } from '../settingsScreenPieces';
import type { ServerBan } from '../../users/bansApi';
import { canUnbanEntry, emptyBansMessage } from './banRules';

interface BansViewProps {
  loading: boolean;
  error: string | null;
  onRetry: () => void;
  bans: ServerBan[];
  total: number;
  mayUnban: boolean;
  myRole: MemberRole | undefined;
  onRowClick: (ban: ServerBan) => void;
  onUnban: (ban: ServerBan) => void;
}

/** The ban-list tab's body: its loading, error and empty states, or the table. */
export function BansView({ loading, error, onRetry, bans, total, mayUnban, myRole, onRowClick, onUnban }: BansViewProps) {
  if (loading) return <SettingsLoading />;
  if (error) return <SettingsError message={error} onRetry={onRetry} />;
  if (bans.length === 0) return <SettingsEmpty message={emptyBansMessage(total)} />;
  const columns: DataTableColumn<ServerBan>[] = [
    { key: 'user', header: 'Пользователь', render: (ban) => <UserCell user={ban.user} /> },
    { key: 'roleAtBan', header: 'Роль на момент бана', width: '170px', muted: true, render: (ban) => ROLE_LABELS[ban.roleAtBan] || '—' },
    {
      key: 'reason',
      header: 'Причина',
      width: 'minmax(0, 0.9fr)',
      muted: true,
      render: (ban) => (ban.reason ? <Tooltip content={ban.reason}>{<span>{ban.reason}</span>}</Tooltip> : '—'),
    },
    { key: 'bannedAt', header: 'Дата бана', width: '110px', muted: true, render: (ban) => formatShortDate(ban.bannedAt) || '—' },
    {
      key: 'actions',
      header: null,
      width: '64px',
      align: 'end',
      render: (ban) =>
        mayUnban && canUnbanEntry(myRole, ban) ? (
<RowDecision variant="resolve" iconName="plus" title="Разбанить" onPress={() => onUnban(ban)} />
        ) : null,
    },
  ];
  return <DataTable columns={columns} data={bans} getRowId={(ban) => ban.id} onRowClick={onRowClick} />;
}
