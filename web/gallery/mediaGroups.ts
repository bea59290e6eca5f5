import { formatMonthLabel } from '../data/dates/dates';
import type { GalleryItem } from './mediaApi';

export interface MonthGroup {
  /** "YYYY-MM" of the local date. */
  key: string;
  label: string;
  items: GalleryItem[];
}

const monthKey = (date: Date): string => `${date.getFullYear()}-${String(date.getMonth() + 1).padStart(2, '0')}`;

/** Consecutive items of one local month under one heading; a month met again later starts a new group. */
export function groupMediaByMonth(items: readonly GalleryItem[], language: string): MonthGroup[] {
  const groups: MonthGroup[] = [];
  for (const item of items) {
    const date = new Date(item.createdAt);
    const key = monthKey(date);
    const last = groups.at(-1);
    if (last && last.key === key) last.items.push(item);
    else groups.push({ key, label: formatMonthLabel(date, language), items: [item] });
  }
  return groups;
}
