import type { MemberRole } from '../../data/permissions/memberRole';
import { DataTable, type DataTableColumn } from '../../ui/table';
import { Tooltip } from '../../ui/tooltip';
import { formatShortDate } from '../formatShortDate';
import { roleLabel } from '../members/memberAdminRules';
import { RowDecision } from '../members/RowDecision';
import { SettingsEmpty, SettingsError, SettingsLoading, UserCell } from '../settingsScreenPieces';
import type { ServerBan } from '../../users/bansApi';
import { canUnbanEntry, emptyBansMessage } from './banRules';
import { useTranslation } from 'react-i18next';
import { i18n } from '../../platform/i18n/i18n';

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
  const { t } = useTranslation(undefined, { i18n });
  if (loading) return <SettingsLoading />;
  if (error) return <SettingsError message={error} onRetry={onRetry} />;
  if (bans.length === 0) return <SettingsEmpty message={emptyBansMessage(total)} />;
  const columns: DataTableColumn<ServerBan>[] = [
    { key: 'user', header: t('serverSettings.columns.user'), render: (ban) => <UserCell user={ban.user} /> },
    { key: 'roleAtBan', header: t('serverSettings.bans.columns.roleAtBan'), width: '170px', muted: true, render: (ban) => roleLabel(ban.roleAtBan) || '—' },
    {
      key: 'reason',
      header: t('serverSettings.bans.columns.reason'),
      width: 'minmax(0, 0.9fr)',
      muted: true,
      render: (ban) => (ban.reason ? <Tooltip content={ban.reason}>{<span>{ban.reason}</span>}</Tooltip> : '—'),
    },
    { key: 'bannedAt', header: t('serverSettings.bans.columns.bannedAt'), width: '110px', muted: true, render: (ban) => formatShortDate(ban.bannedAt) || '—' },
    {
      key: 'actions',
      header: null,
      width: '64px',
      align: 'end',
      render: (ban) =>
        mayUnban && canUnbanEntry(myRole, ban) ? (
<RowDecision variant="resolve" iconName="plus" title={t('serverSettings.bans.unban')} onPress={() => onUnban(ban)} />
        ) : null,
    },
  ];
  return <DataTable columns={columns} data={bans} getRowId={(ban) => ban.id} onRowClick={onRowClick} />;
}
