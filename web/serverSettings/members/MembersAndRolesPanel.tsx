import { useEffect, useMemo, useState } from 'react';
import type { MemberRole } from '../../data/permissions/memberRole';
import { hasPermission, Permission } from '../../data/permissions/permission';
import type { ServerMember } from '../../data/stores/useMembersStore';
import { useRouteParam } from '../../servers/channelForms/useRouteParam';
import type { DataTableSort } from '../../ui/table';
import { Toast, type ToastVariant } from '../../ui/toast';
import { BannedUserDialog } from '../bans/BannedUserDialog';
import { BanConfirmDialog, UnbanConfirmDialog } from '../../users/banConfirmations';
import { banMember, unbanMember, type ServerBan } from '../../users/bansApi';
import { canUnbanEntry, filterBans } from '../bans/banRules';
import { BansView } from '../bans/BansView';
import { useBans } from '../bans/useBans';
import { SettingsEmpty, SettingsError, SettingsLoading } from '../settingsScreenPieces';
import { BANS_TAB_ID, emptyMembersMessage, filterMembers, sortMembersByColumn, type MemberFilter, type MemberSort } from './memberAdminRules';
import { MemberSettingsDialog } from './MemberSettingsDialog';
import { MembersTable } from './MembersTable';
import { MembersToolbar } from './MembersToolbar';
import { useServerMembersAdmin } from './useServerMembersAdmin';
import './membersAndRoles.css';

interface ToastState {
  open: boolean;
  message: string;
  variant: ToastVariant;
}

/** The "members and roles" tab: search, role tabs, the member dialog, and the ban list. */
export function MembersAndRolesPanel() {
  const serverId = useRouteParam('serverId') ?? '';
  const admin = useServerMembersAdmin(serverId);
  const mayBan = hasPermission(admin.permissions, Permission.BanMember);
  const bans = useBans(serverId, mayBan);
  const [query, setQuery] = useState('');
  const [tab, setTab] = useState('all');
  const [sort, setSort] = useState<DataTableSort>(null);
  const [onlyGlobalVoice, setOnlyGlobalVoice] = useState(false);
  const [onlyGroupVoice, setOnlyGroupVoice] = useState(false);
  const [selectedId, setSelectedId] = useState<string | null>(null);
  const [selectedBan, setSelectedBan] = useState<ServerBan | null>(null);
  const [banTarget, setBanTarget] = useState<ServerMember | null>(null);
  const [unbanTarget, setUnbanTarget] = useState<ServerBan | null>(null);
  const [busy, setBusy] = useState(false);
  const [toast, setToast] = useState<ToastState>({ open: false, message: '', variant: 'success' });
  const show = (variant: ToastVariant, message: string) => setToast({ open: true, message, variant });

  const selected = selectedId ? admin.members.find((member) => member.id === selectedId) : undefined;
  // A member who left the list meanwhile is let go.
  useEffect(() => {
    if (selectedId && !selected) setSelectedId(null);
  }, [selectedId, selected]);

  const filter: MemberFilter = useMemo(
    () => ({ query, roleFilter: tab === 'all' || tab === BANS_TAB_ID ? 'all' : (Number(tab) as MemberRole), onlyGlobalVoice, onlyGroupVoice }),
    [query, tab, onlyGlobalVoice, onlyGroupVoice],
  );
  const shown = useMemo(() => sortMembersByColumn(filterMembers(admin.members, filter), sort as MemberSort | null), [admin.members, filter, sort]);

  if (admin.loading) return <SettingsLoading />;
  if (admin.error) return <SettingsError message={admin.error} onRetry={admin.reload} />;

  const confirmBan = async () => {
    if (!banTarget) return;
    setBusy(true);
    try {
      await banMember(serverId, banTarget.id);
      setBanTarget(null);
      setBusy(false);
      show('success', 'Пользователь забанен');
      admin.reload();
      bans.reload();
    } catch {
      setBusy(false);
      setBanTarget(null);
      show('error', 'Не удалось забанить пользователя. Попробуйте ещё раз');
    }
  };

  const confirmUnban = async () => {
    if (!unbanTarget) return;
    setBusy(true);
    try {
      await unbanMember(serverId, unbanTarget.id);
      setUnbanTarget(null);
      setBusy(false);
      show('success', 'Пользователь разбанен');
      bans.reload();
    } catch {
      setBusy(false);
      setUnbanTarget(null);
      show('error', 'Не удалось разбанить пользователя. Попробуйте ещё раз');
    }
  };

  return (
    <div className="MembersAndRolesPanel">
      <MembersToolbar
        query={query}
        onQueryChange={setQuery}
        tab={tab}
        onTabChange={setTab}
        counts={admin.counts}
        banCount={mayBan ? bans.bans.length : undefined}
        onlyGlobalVoice={onlyGlobalVoice}
        onlyGroupVoice={onlyGroupVoice}
        onOnlyGlobalVoiceChange={setOnlyGlobalVoice}
        onOnlyGroupVoiceChange={setOnlyGroupVoice}
      />
      {tab === BANS_TAB_ID ? (
        <BansView
          loading={bans.loading}
          error={bans.error}
          onRetry={bans.reload}
          bans={filterBans(bans.bans, query)}
          total={bans.bans.length}
          mayUnban={mayBan}
          myRole={admin.myRole}
          onRowClick={setSelectedBan}
          onUnban={setUnbanTarget}
        />
      ) : shown.length === 0 ? (
        <SettingsEmpty message={emptyMembersMessage(admin.members.length, filter)} />
      ) : (
        <MembersTable
          members={shown}
          sort={sort}
          onSortChange={setSort}
          mayBan={mayBan}
          myRole={admin.myRole}
          onOpen={(member) => setSelectedId(member.id)}
          onBan={setBanTarget}
        />
      )}
      {selected && (
        <MemberSettingsDialog
          serverId={serverId}
          member={selected}
          myRole={admin.myRole}
          myId={admin.myId}
          permissions={admin.permissions}
          onClose={() => setSelectedId(null)}
          onSaved={admin.reload}
          onRequestBan={(member) => {
            setSelectedId(null);
            setBanTarget(member);
          }}
          onTagError={(message) => show('error', message)}
        />
      )}
      {selectedBan && (
        <BannedUserDialog
          ban={selectedBan}
          mayUnban={mayBan && canUnbanEntry(admin.myRole, selectedBan)}
          onClose={() => setSelectedBan(null)}
          onRequestUnban={setUnbanTarget}
        />
      )}
      <BanConfirmDialog open={banTarget !== null} busy={busy} onCancel={() => setBanTarget(null)} onConfirm={() => void confirmBan()} />
      <UnbanConfirmDialog open={unbanTarget !== null} busy={busy} onCancel={() => setUnbanTarget(null)} onConfirm={() => void confirmUnban()} />
      <Toast open={toast.open} message={toast.message} variant={toast.variant} onClose={() => setToast((state) => ({ ...state, open: false }))} />
    </div>
  );
}
