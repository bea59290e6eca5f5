import type { DataTableSort } from '../../ui/table/tableSort';
import { JoinRequestSortOrder } from './joinRequestsApi';

export const GONE_MESSAGE = 'Упс… что-то пошло не так, повтори позже';

/** "1 заявку", "3 заявки", "12 заявок": the count with the Russian accusative form. */
export function pluralRequests(n: number): string {
  const tens = n % 100;
  const ones = n % 10;
  if (ones === 1 && tens !== 11) return `${n} заявку`;
  if (ones >= 2 && ones <= 4 && (tens < 12 || tens > 14)) return `${n} заявки`;
  return `${n} заявок`;
}

/** The toast after a batch: an error when nothing went through but something failed. */
export function batchOutcome(approve: boolean, { processed, failed }: { processed: number; failed: number }): { variant: 'success' | 'error'; message: string } {
  if (processed === 0 && failed > 0) return { variant: 'error', message: GONE_MESSAGE };
  return { variant: 'success', message: `${approve ? 'Принято заявок: ' : 'Отклонено заявок: '}${processed}` };
}

/** The service's order for the table's sort. */
export function joinRequestSortFor(sort: DataTableSort | undefined): JoinRequestSortOrder {
  if (sort?.key === 'user') return sort.dir === 'desc' ? JoinRequestSortOrder.USERNAME_DESC : JoinRequestSortOrder.USERNAME_ASC;
  if (sort?.key === 'date' && sort.dir === 'asc') return JoinRequestSortOrder.CREATED_AT_ASC;
  return JoinRequestSortOrder.CREATED_AT_DESC;
}
