export { DataTable, type DataTableProps, type DataTableColumn } from './DataTable';
export { nextSort, type DataTableSort, type SortDirection } from './tableSort';
