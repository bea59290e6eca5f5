import { describe, expect, it } from 'vitest';
import { ariaSortOf, nextSort, type DataTableSort } from './tableSort';
import { selectionState, toggleAllSelection, toggleRowSelection } from './tableSelection';
import { isRowControlClick } from './rowClickTarget';

describe('nextSort', () => {
  it('cycles ascending, descending, unsorted on one column', () => {
    const first = nextSort(null, 'name');
    const second = nextSort(first, 'name');
    const third = nextSort(second, 'name');
    expect([first, second, third]).toEqual([{ key: 'name', dir: 'asc' }, { key: 'name', dir: 'desc' }, null]);
  });

  it.each<[DataTableSort]>([[{ key: 'name', dir: 'asc' }], [{ key: 'name', dir: 'desc' }]])('starts another column at ascending from %j', (sort) => {
    expect(nextSort(sort, 'role')).toEqual({ key: 'role', dir: 'asc' });
  });
});

describe('ariaSortOf', () => {
  const sort: DataTableSort = { key: 'name', dir: 'desc' };
  it.each<[DataTableSort, string, boolean, string | undefined]>([
    [sort, 'name', true, 'descending'],
    [{ key: 'name', dir: 'asc' }, 'name', true, 'ascending'],
    [sort, 'role', true, 'none'],
    [null, 'role', true, 'none'],
    [sort, 'name', false, undefined],
  ])('%j on %s (sortable %s)', (state, key, sortable, expected) => {
    expect(ariaSortOf(state, key, sortable)).toBe(expected);
  });
});

describe('selection', () => {
  const rows = ['a', 'b', 'c'];
  it.each<[string[], string[], string]>([
    [['a', 'b', 'c'], rows, 'all'],
    [['c', 'a', 'b'], rows, 'all'],
    [['b'], rows, 'some'],
    [[], rows, 'none'],
    [[], [], 'none'],
    [['gone'], rows, 'none'],
  ])('%j of %j is %s', (selected, rowIds, expected) => {
    expect(selectionState(selected, rowIds)).toBe(expected);
  });

  it.each<[string[], string[]]>([
    [['a', 'b', 'c'], []],
    [['b'], ['a', 'b', 'c']],
    [[], ['a', 'b', 'c']],
  ])('toggling all from %j reports %j', (selected, expected) => {
    expect(toggleAllSelection(selected, rows)).toEqual(expected);
  });

  it('removes a selected row and appends an unselected one', () => {
    expect(toggleRowSelection(['c', 'a'], 'c')).toEqual(['a']);
    expect(toggleRowSelection(['c'], 'a')).toEqual(['c', 'a']);
  });
});

describe('isRowControlClick', () => {
  it.each([
    ['<span data-hit>free space</span>', false],
    ['<button><span data-hit>inside a button</span></button>', true],
    ['<a href="#" data-hit>link</a>', true],
    ['<label><input type="checkbox" data-hit /></label>', true],
    ['<div role="checkbox" data-hit></div>', true],
    ['<div role="button"><b data-hit>icon</b></div>', true],
  ])('%s -> %s', (html, expected) => {
    const row = document.createElement('div');
    row.setAttribute('role', 'row');
    row.innerHTML = html;
    expect(isRowControlClick(row.querySelector('[data-hit]'), row)).toBe(expected);
  });

  it('ignores controls that merely contain the table', () => {
    const outer = document.createElement('button');
    const row = document.createElement('div');
    const cell = document.createElement('span');
    row.append(cell);
    outer.append(row);
    expect(isRowControlClick(cell, row)).toBe(false);
  });
});
