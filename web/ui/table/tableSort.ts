export type SortDirection = 'asc' | 'desc';

/** The table's sort state; null means unsorted. The caller sorts its rows by it. */
export type DataTableSort = { key: string; dir: SortDirection } | null;

/** A click on a sortable header: ascending, then descending, then unsorted; another column starts ascending. */
export function nextSort(sort: DataTableSort, key: string): DataTableSort {
  if (!sort || sort.key !== key) return { key, dir: 'asc' };
  if (sort.dir === 'asc') return { key, dir: 'desc' };
  return null;
}

/** "aria-sort" of a header; absent on columns that cannot be sorted. */
export function ariaSortOf(sort: DataTableSort, key: string, sortable: boolean): 'ascending' | 'descending' | 'none' | undefined {
  if (!sortable) return undefined;
  if (!sort || sort.key !== key) return 'none';
  return sort.dir === 'asc' ? 'ascending' : 'descending';
}
