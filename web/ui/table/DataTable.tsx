import type { ReactNode } from 'react';
import { joinClasses } from '../buttons/Button';
import { Checkbox } from '../fields/Checkbox';
import { ControlIcon } from '../icons/ControlIcon';
import { isRowControlClick } from './rowClickTarget';
import { selectionState, toggleAllSelection, toggleRowSelection } from './tableSelection';
import { ariaSortOf, nextSort, type DataTableSort } from './tableSort';
import './DataTable.css';

export interface DataTableColumn<Row> {
  key: string;
  header: ReactNode;
  /** A grid track size. */
  width?: string;
  align?: 'start' | 'end';
  sortable?: boolean;
  /** Cells in the tertiary text colour. */
  muted?: boolean;
  render: (row: Row) => ReactNode;
}

export interface DataTableProps<Row> {
  columns: DataTableColumn<Row>[];
  data: Row[];
  getRowId: (row: Row) => string;
  selectable?: boolean;
  selectedIds?: string[];
  onSelectionChange?: (ids: string[]) => void;
  /** The caller sorts `data` by this state. */
  sort?: DataTableSort;
  onSortChange?: (sort: DataTableSort) => void;
  onRowClick?: (row: Row) => void;
  className?: string;
}

const DEFAULT_WIDTH = 'minmax(0, 1fr)';

/** A table on a grid with sortable headers, optional selection check boxes and clickable rows. */
export function DataTable<Row>({
  columns,
  data,
  getRowId,
  selectable = false,
  selectedIds = [],
  onSelectionChange,
  sort = null,
  onSortChange,
  onRowClick,
  className,
}: DataTableProps<Row>) {
  const rowIds = data.map(getRowId);
  const selected = new Set(selectedIds);
  const allState = selectionState(selectedIds, rowIds);
  const tracks = [selectable ? '20px' : null, ...columns.map((column) => column.width ?? DEFAULT_WIDTH)].filter(Boolean).join(' ');

  return (
    <div
      className={joinClasses('DataTable', className)}
      role="table"
      style={{ '--data-table-columns': tracks } as React.CSSProperties}
      data-clickable={onRowClick ? true : undefined}
    >
      <div className="DataTable-row DataTable-headerRow" role="row">
        {selectable && (
          <div className="DataTable-cell DataTable-checkCell" role="columnheader">
            <Checkbox
              checked={allState === 'all'}
              indeterminate={allState === 'some'}
              onChange={() => onSelectionChange?.(toggleAllSelection(selectedIds, rowIds))}
            />
          </div>
        )}
        {columns.map((column) => {
          const sortable = Boolean(column.sortable && onSortChange);
          const sorted = sort?.key === column.key;
          return (
            <div
              key={column.key}
              className="DataTable-cell DataTable-headerCell"
              role="columnheader"
              data-align={column.align}
              aria-sort={ariaSortOf(sort, column.key, sortable)}
            >
              {sortable ? (
                <button type="button" className="DataTable-sortButton" onClick={() => onSortChange?.(nextSort(sort, column.key))}>
                  <span className="DataTable-headerLabel">{column.header}</span>
                  <span className="DataTable-sortArrow" data-active={sorted || undefined}>
                    <ControlIcon name={sorted && sort?.dir === 'desc' ? 'down' : 'up'} />
                  </span>
                </button>
              ) : (
                <span className="DataTable-headerLabel">{column.header}</span>
              )}
            </div>
          );
        })}
      </div>
      {data.map((row, index) => {
        const id = rowIds[index];
        const isSelected = selected.has(id);
        return (
          <div
            key={id}
            className="DataTable-row"
            role="row"
            data-selected={isSelected || undefined}
            onClick={(event) => {
              if (onRowClick && !isRowControlClick(event.target, event.currentTarget)) onRowClick(row);
            }}
          >
            {selectable && (
              <div className="DataTable-cell DataTable-checkCell" role="cell">
                <Checkbox checked={isSelected} onChange={() => onSelectionChange?.(toggleRowSelection(selectedIds, id))} />
              </div>
            )}
            {columns.map((column) => (
              <div key={column.key} className="DataTable-cell" role="cell" data-align={column.align} data-muted={column.muted || undefined}>
                {column.render(row)}
              </div>
            ))}
          </div>
        );
      })}
    </div>
  );
}
