import { escapeHtml } from './htmlEscaping';

export const LINE_BREAK_HTML = '<br>';

/** Editor markup of plain text: escaped, each line break a `br`. */
export function textHtml(text: string): string {
  return escapeHtml(text).replace(/\n/g, LINE_BREAK_HTML);
}

/** Editor markup of a link that opens in a new window without referrer or opener. */
export function linkHtml(href: string, label: string): string {
  return `<a href="${escapeHtml(href)}" target="_blank" rel="noreferrer noopener">${escapeHtml(label)}</a>`;
}
