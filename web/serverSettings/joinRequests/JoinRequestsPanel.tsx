import { useEffect, useRef, useState } from 'react';
import { useParams } from 'react-router';
import { Button } from '../../ui/buttons/Button';
import { DecisionButton } from '../../ui/buttons/DecisionButton';
import { confirm } from '../../ui/modal/confirmDialogStore';
import { DataTable, type DataTableColumn } from '../../ui/table/DataTable';
import type { DataTableSort } from '../../ui/table/tableSort';
import { Toast, type ToastVariant } from '../../ui/toast/Toast';
import { formatShortDate } from '../formatShortDate';
import { SettingsEmpty, SettingsError, SettingsLoading, UserCell } from '../settingsScreenPieces';
import { batchOutcome, batchQuestionTitle, goneMessage, joinRequestSortFor } from './joinRequestTexts';
import { approveJoinRequest, batchApproveJoinRequests, batchRejectJoinRequests, isJoinRequestGone, rejectJoinRequest, type JoinRequest } from './joinRequestsApi';
import { useJoinRequestsPage } from './useJoinRequestsPage';
import { useTranslation } from 'react-i18next';
import { i18n } from '../../platform/i18n/i18n';
import './joinRequests.css';

interface ToastState {
  open: boolean;
  message: string;
  variant: ToastVariant;
}

const rejectQuestion = (count: number) => ({
  title: batchQuestionTitle(false, count),
  description: i18n.t('serverSettings.joinRequests.rejectDescription'),
  confirmLabel: i18n.t('serverSettings.joinRequests.rejectConfirm'),
  cancelLabel: i18n.t('kit.cancel'),
  variant: 'danger' as const,
});

/** The join requests tab: the server's pending requests, decided one by one, for a selection or all at once. */
export function JoinRequestsPanel() {
  const { t } = useTranslation(undefined, { i18n });
  const { serverId = '' } = useParams();
  const [sort, setSort] = useState<DataTableSort>(null);
  const page = useJoinRequestsPage(serverId, joinRequestSortFor(sort ?? undefined));
  const [selection, setSelection] = useState<string[]>([]);
  const [rowsBusy, setRowsBusy] = useState<ReadonlySet<string>>(new Set());
  const [batchBusy, setBatchBusy] = useState(false);
  const batchRef = useRef(false);
  const rowsRef = useRef(new Set<string>());
  const [toast, setToast] = useState<ToastState>({ open: false, message: '', variant: 'success' });
  const show = (variant: ToastVariant, message: string) => setToast({ open: true, message, variant });

  useEffect(() => {
    const listed = new Set(page.requests.map((request) => request.id));
    setSelection((selected) => (selected.every((id) => listed.has(id)) ? selected : selected.filter((id) => listed.has(id))));
  }, [page.requests]);

  const decideOne = async (request: JoinRequest, approve: boolean) => {
    if (rowsRef.current.has(request.id) || batchRef.current) return;
    rowsRef.current.add(request.id);
    setRowsBusy(new Set(rowsRef.current));
    try {
      await (approve ? approveJoinRequest : rejectJoinRequest)(serverId, request.id);
      show('success', approve ? t('serverSettings.joinRequests.approved') : t('serverSettings.joinRequests.rejected'));
    } catch (error) {
      if (isJoinRequestGone(error)) show('error', goneMessage());
      else show('error', approve ? t('serverSettings.joinRequests.approveFailed') : t('serverSettings.joinRequests.rejectFailed'));
    } finally {
      rowsRef.current.delete(request.id);
      setRowsBusy(new Set(rowsRef.current));
      page.reload();
    }
  };

  const runBatch = async (approve: boolean, target: 'all' | string[]) => {
    if (batchRef.current) return;
    batchRef.current = true;
    setBatchBusy(true);
    try {
      const outcome = await (approve ? batchApproveJoinRequests : batchRejectJoinRequests)(serverId, target);
      const { variant, message } = batchOutcome(approve, outcome);
      show(variant, message);
      setSelection([]);
    } catch {
      show('error', goneMessage());
    } finally {
      batchRef.current = false;
      setBatchBusy(false);
      page.reload();
    }
  };

  const rejectSelection = async () => {
    if (batchRef.current) return;
    if (await confirm(rejectQuestion(selection.length))) await runBatch(false, selection);
  };
  const approveAll = async () => {
    if (batchRef.current) return;
    if (await confirm({ title: batchQuestionTitle(true, page.total), confirmLabel: t('serverSettings.joinRequests.approveConfirm'), cancelLabel: t('kit.cancel') })) await runBatch(true, 'all');
  };
  const rejectAll = async () => {
    if (batchRef.current) return;
    if (await confirm(rejectQuestion(page.total))) await runBatch(false, 'all');
  };

  if (page.loading) return <SettingsLoading />;
  if (page.error) return <SettingsError message={page.error} onRetry={page.reload} />;

  const columns: DataTableColumn<JoinRequest>[] = [
    { key: 'user', header: t('serverSettings.columns.user'), sortable: true, render: (request) => <UserCell user={request.user} /> },
    { key: 'date', header: t('serverSettings.joinRequests.date'), width: '140px', muted: true, sortable: true, render: (request) => formatShortDate(request.createdAt) || '—' },
    {
      key: 'actions',
      header: '',
      width: '120px',
      align: 'end',
      render: (request) => {
        const busy = rowsBusy.has(request.id) || batchBusy;
        return (
          <span className="JoinRequestsPanel-row-actions">
            <DecisionButton variant="resolve" iconName="messagesent" aria-label={t('serverSettings.joinRequests.approveOne')} disabled={busy} onClick={() => void decideOne(request, true)} />
            <DecisionButton variant="reject" iconName="x" aria-label={t('serverSettings.joinRequests.rejectOne')} disabled={busy} onClick={() => void decideOne(request, false)} />
          </span>
        );
      },
    },
  ];

  return (
    <div className="JoinRequestsPanel">
      <div className="JoinRequestsPanel-header">
        <div className="JoinRequestsPanel-summary">
          {selection.length > 0 ? (
            <>
              <span>{t('serverSettings.joinRequests.selected', { n: selection.length })}</span>
              <DecisionButton variant="resolve" iconName="messagesent" disabled={batchBusy} onClick={() => void runBatch(true, selection)}>
                {t('serverSettings.joinRequests.approve')}
              </DecisionButton>
              <DecisionButton variant="reject" iconName="x" disabled={batchBusy} onClick={() => void rejectSelection()}>
                {t('serverSettings.joinRequests.reject')}
              </DecisionButton>
            </>
          ) : (
            <span>{t('serverSettings.joinRequests.total', { n: page.total })}</span>
          )}
        </div>
        <div className="JoinRequestsPanel-all">
          <DecisionButton variant="resolve" iconName="messagesent" disabled={batchBusy || page.total === 0} onClick={() => void approveAll()}>
            {t('serverSettings.joinRequests.approveAll')}
          </DecisionButton>
          <DecisionButton variant="reject" iconName="x" disabled={batchBusy || page.total === 0} onClick={() => void rejectAll()}>
            {t('serverSettings.joinRequests.rejectAll')}
          </DecisionButton>
        </div>
      </div>
      {page.requests.length === 0 ? (
        <SettingsEmpty message={t('serverSettings.joinRequests.empty')} />
      ) : (
        <DataTable
          columns={columns}
          data={page.requests}
          getRowId={(request) => request.id}
          selectable
          selectedIds={selection}
          onSelectionChange={setSelection}
          sort={sort}
          onSortChange={setSort}
        />
      )}
      {page.hasMore && (
        <Button variant="outlined" size="md" disabled={page.loadingMore} onClick={page.loadMore}>
          {t('serverSettings.joinRequests.more')}
        </Button>
      )}
      <Toast open={toast.open} message={toast.message} variant={toast.variant} onClose={() => setToast((current) => ({ ...current, open: false }))} />
    </div>
  );
}
