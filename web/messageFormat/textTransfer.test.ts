import { afterEach, describe, expect, it } from 'vitest';
import { placeCaretAtEnd } from './caret';
import { insertTransferredText } from './textTransfer';

function transferEvent(type: 'paste' | 'drop', data: Record<string, string>): ClipboardEvent | DragEvent {
  const event = new Event(type, { cancelable: true });
  const transfer = { getData: (format: string) => data[format] ?? '' };
  Object.defineProperty(event, type === 'paste' ? 'clipboardData' : 'dataTransfer', { value: transfer });
  return event as ClipboardEvent | DragEvent;
}

function editorWithCaretAtEnd(text: string): HTMLDivElement {
  const editor = document.createElement('div');
  editor.textContent = text;
  document.body.append(editor);
  placeCaretAtEnd(editor);
  return editor;
}

afterEach(() => {
  document.getSelection()?.removeAllRanges();
  document.body.innerHTML = '';
});

describe('insertTransferredText', () => {
  it.each([
    ['paste', { 'text/html': '<p onclick="x()">a</p><p>b</p>', 'text/plain': 'ignored' }, 'x a<br>b'],
    ['paste', { 'text/plain': 'a\n\n\n\nb' }, 'x a<br><br><br><br>b'],
    ['drop', { 'text/plain': 'see x.io' }, 'x see <a href="https://x.io" target="_blank" rel="noreferrer noopener">x.io</a>'],
    ['paste', { 'text/html': '<img src="x">' }, 'x '],
  ] as const)('%s of %j', (type, data, html) => {
    const editor = editorWithCaretAtEnd('x ');
    const event = transferEvent(type, data);
    insertTransferredText(event, editor);
    expect(event.defaultPrevented).toBe(true);
    expect(editor.innerHTML).toBe(html);
  });
});
