import type { DataTableSort } from '../../ui/table/tableSort';
import { JoinRequestSortOrder } from './joinRequestsApi';
import { t } from '../../platform/i18n/i18n';

export const goneMessage = (): string => t('serverSettings.joinRequests.gone');

/** The question before approving or rejecting this many requests, with the count's noun form. */
export const batchQuestionTitle = (approve: boolean, count: number): string =>
  t(approve ? 'serverSettings.joinRequests.approveQuestion' : 'serverSettings.joinRequests.rejectQuestion', { count });

/** The toast after a batch: an error when nothing went through but something failed. */
export function batchOutcome(approve: boolean, { processed, failed }: { processed: number; failed: number }): { variant: 'success' | 'error'; message: string } {
  if (processed === 0 && failed > 0) return { variant: 'error', message: goneMessage() };
  return { variant: 'success', message: t(approve ? 'serverSettings.joinRequests.approvedCount' : 'serverSettings.joinRequests.rejectedCount', { n: processed }) };
}

/** The service's order for the table's sort. */
export function joinRequestSortFor(sort: DataTableSort | undefined): JoinRequestSortOrder {
  if (sort?.key === 'user') return sort.dir === 'desc' ? JoinRequestSortOrder.USERNAME_DESC : JoinRequestSortOrder.USERNAME_ASC;
  if (sort?.key === 'date' && sort.dir === 'asc') return JoinRequestSortOrder.CREATED_AT_ASC;
  return JoinRequestSortOrder.CREATED_AT_DESC;
}
