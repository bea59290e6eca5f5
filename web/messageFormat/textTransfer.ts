import { insertHtmlAtCaret } from './caret';
import { plainTextToComposerHtml } from './plainTextToComposer';
import { sanitizePastedHtml } from './pastedHtml';

/** Editor markup of pasted or dropped data: its HTML sanitised, else its plain text. */
export function transferredMarkup(data: Pick<DataTransfer, 'getData'>): string {
  const html = data.getData('text/html');
  return html ? sanitizePastedHtml(html) : plainTextToComposerHtml(data.getData('text/plain'));
}

/**
 * Takes over a paste or drop of text into an editor: the markup goes to the current selection,
 * not to the drop point.
 */
export function insertTransferredText(event: ClipboardEvent | DragEvent, editor: HTMLElement): void {
  event.preventDefault();
  const data = 'clipboardData' in event ? event.clipboardData : event.dataTransfer;
  const markup = data ? transferredMarkup(data) : '';
  if (markup === '') return;
  if (event.type === 'drop') editor.focus();
  insertHtmlAtCaret(markup);
}
