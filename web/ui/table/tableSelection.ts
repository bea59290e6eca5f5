export type SelectionState = 'all' | 'some' | 'none';

/** Whether the header check box is checked, indeterminate or empty; an empty table is never "all". */
export function selectionState(selectedIds: readonly string[], rowIds: readonly string[]): SelectionState {
  const selected = new Set(selectedIds);
  const count = rowIds.filter((id) => selected.has(id)).length;
  if (count === 0) return 'none';
  return count === rowIds.length ? 'all' : 'some';
}

/** One row's check box: removes the id when selected, else appends it. */
export function toggleRowSelection(selectedIds: readonly string[], id: string): string[] {
  return selectedIds.includes(id) ? selectedIds.filter((selected) => selected !== id) : [...selectedIds, id];
}

/** The header check box: empties a full selection, else selects every row in row order. */
export function toggleAllSelection(selectedIds: readonly string[], rowIds: readonly string[]): string[] {
  return selectionState(selectedIds, rowIds) === 'all' ? [] : [...rowIds];
}
