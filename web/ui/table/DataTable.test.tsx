import { cleanup, fireEvent, render, screen, within } from '@testing-library/react';
import { useState } from 'react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { DataTable, type DataTableColumn } from './DataTable';
import type { DataTableSort } from './tableSort';

afterEach(cleanup);

interface Member {
  id: string;
  name: string;
}

const members: Member[] = [
  { id: '1', name: 'Аня' },
  { id: '2', name: 'Борис' },
];

const columns: DataTableColumn<Member>[] = [
  { key: 'name', header: 'Имя', sortable: true, render: (row) => row.name },
  { key: 'role', header: 'Роль', render: () => 'участник' },
  { key: 'action', header: '', render: (row) => <button type="button">Действие {row.name}</button> },
];

function SelectableTable({ initial, data = members, onSelectionChange }: { initial: string[]; data?: Member[]; onSelectionChange?: (ids: string[]) => void }) {
  const [selectedIds, setSelectedIds] = useState(initial);
  return (
    <DataTable
      columns={columns}
      data={data}
      getRowId={(row) => row.id}
      selectable
      selectedIds={selectedIds}
      onSelectionChange={(ids) => {
        onSelectionChange?.(ids);
        setSelectedIds(ids);
      }}
    />
  );
}

const headerCheckbox = () => within(screen.getAllByRole('row')[0]).getByRole('checkbox') as HTMLInputElement;

describe('DataTable', () => {
  it.each<[string, string[], Member[], boolean, boolean]>([
    ['every row selected', ['1', '2'], members, true, false],
    ['some rows selected', ['2'], members, false, true],
    ['none selected', [], members, false, false],
    ['an empty table', [], [], false, false],
  ])('header check box with %s', (_name, initial, data, checked, indeterminate) => {
    render(<SelectableTable initial={initial} data={data} />);
    expect(headerCheckbox().checked).toBe(checked);
    expect(headerCheckbox().indeterminate).toBe(indeterminate);
  });

  it('toggles all: a full selection empties, a partial one selects every row in order', () => {
    const onSelectionChange = vi.fn();
    render(<SelectableTable initial={['2']} onSelectionChange={onSelectionChange} />);
    fireEvent.click(headerCheckbox());
    fireEvent.click(headerCheckbox());
    expect(onSelectionChange.mock.calls).toEqual([[['1', '2']], [[]]]);
  });

  it('reports a click on free row space, but not on the row’s own button or check box', () => {
    const onRowClick = vi.fn();
    const onSelectionChange = vi.fn();
    render(
      <DataTable
        columns={columns}
        data={members}
        getRowId={(row) => row.id}
        selectable
        onSelectionChange={onSelectionChange}
        onRowClick={onRowClick}
      />,
    );
    fireEvent.click(screen.getByRole('button', { name: 'Действие Аня' }));
    fireEvent.click(within(screen.getAllByRole('row')[1]).getByRole('checkbox'));
    expect(onRowClick).not.toHaveBeenCalled();
    expect(onSelectionChange).toHaveBeenCalledWith(['1']);
    fireEvent.click(screen.getByText('Борис'));
    expect(onRowClick).toHaveBeenCalledWith(members[1]);
  });

  it('cycles a sortable header through ascending, descending and unsorted', () => {
    const reported: DataTableSort[] = [];
    function SortedTable() {
      const [sort, setSort] = useState<DataTableSort>(null);
      return (
        <DataTable
          columns={columns}
          data={members}
          getRowId={(row) => row.id}
          sort={sort}
          onSortChange={(next) => {
            reported.push(next);
            setSort(next);
          }}
        />
      );
    }
    render(<SortedTable />);
    const [nameHeader, roleHeader] = screen.getAllByRole('columnheader');
    expect([nameHeader.getAttribute('aria-sort'), roleHeader.hasAttribute('aria-sort')]).toEqual(['none', false]);
    const sortButton = within(nameHeader).getByRole('button');
    fireEvent.click(sortButton);
    expect(nameHeader.getAttribute('aria-sort')).toBe('ascending');
    fireEvent.click(sortButton);
    expect(nameHeader.getAttribute('aria-sort')).toBe('descending');
    expect(nameHeader.querySelector('use')?.getAttribute('href')).toMatch(/#controls\/down$/);
    fireEvent.click(sortButton);
    expect(reported).toEqual([{ key: 'name', dir: 'asc' }, { key: 'name', dir: 'desc' }, null]);
  });

  it('lays out a 20 px check column before the column widths', () => {
    const { container } = render(<SelectableTable initial={[]} />);
    const table = container.querySelector<HTMLElement>('[role="table"]')!;
    expect(table.style.getPropertyValue('--data-table-columns')).toBe('20px minmax(0, 1fr) minmax(0, 1fr) minmax(0, 1fr)');
  });
});
