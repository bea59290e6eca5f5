function currentRange(): { selection: Selection; range: Range } | null {
  const selection = document.getSelection();
  if (!selection || selection.rangeCount === 0) return null;
  return { selection, range: selection.getRangeAt(0) };
}

function placeCaretAfter(selection: Selection, range: Range, node: Node): void {
  range.setStartAfter(node);
  range.collapse(true);
  selection.removeAllRanges();
  selection.addRange(range);
}

/** Replaces the selection with editor markup and puts the caret after it. */
export function insertHtmlAtCaret(html: string): void {
  const caret = currentRange();
  if (!caret) return;
  const { selection, range } = caret;
  range.deleteContents();
  // An inert document, not the live one: nothing in the markup may load or run.
  const parsed = new DOMParser().parseFromString(html, 'text/html').body;
  const fragment = document.createDocumentFragment();
  while (parsed.firstChild) fragment.appendChild(document.adoptNode(parsed.firstChild));
  const last = fragment.lastChild;
  range.insertNode(fragment);
  if (last) placeCaretAfter(selection, range, last);
  else range.collapse(true);
}

/** Replaces the selection with one text node and puts the caret after it. */
export function insertTextAtCaret(text: string): void {
  const caret = currentRange();
  if (!caret) return;
  const { selection, range } = caret;
  range.deleteContents();
  const node = document.createTextNode(text);
  range.insertNode(node);
  placeCaretAfter(selection, range, node);
}

function lastCharacter(text: string): string {
  const code = text.charCodeAt(text.length - 1);
  return text.slice(code >= 0xdc00 && code <= 0xdfff && text.length > 1 ? -2 : -1);
}

function firstCharacter(text: string): string {
  return text === '' ? '' : String.fromCodePoint(text.codePointAt(0) as number);
}

/** The characters right before and right after the selection inside `editor`; "" where there are none. */
export function charsAroundCaret(editor: HTMLElement): { prev: string; next: string } {
  const caret = currentRange();
  if (!caret || !editor.contains(caret.range.startContainer) || !editor.contains(caret.range.endContainer)) {
    return { prev: '', next: '' };
  }
  const before = document.createRange();
  before.selectNodeContents(editor);
  before.setEnd(caret.range.startContainer, caret.range.startOffset);
  const after = document.createRange();
  after.selectNodeContents(editor);
  after.setStart(caret.range.endContainer, caret.range.endOffset);
  return { prev: lastCharacter(before.toString()), next: firstCharacter(after.toString()) };
}

/** Replaces the selection with a line break, doubling it at the end of a line so the new line shows. */
export function insertLineBreakAtCaret(): void {
  const caret = currentRange();
  if (!caret) return;
  const { selection, range } = caret;
  range.deleteContents();
  const lineBreak = document.createElement('br');
  range.insertNode(lineBreak);
  const following = lineBreak.nextSibling;
  if (!following || (following.nodeType === Node.TEXT_NODE && following.nodeValue === '')) {
    lineBreak.after(document.createElement('br'));
  }
  placeCaretAfter(selection, range, lineBreak);
}

export function placeCaretAtEnd(editor: HTMLElement): void {
  const selection = document.getSelection();
  if (!selection) return;
  const range = document.createRange();
  range.selectNodeContents(editor);
  range.collapse(false);
  selection.removeAllRanges();
  selection.addRange(range);
}

const WHITESPACE = /\s/;

/** Inserts an emoji at the caret, spaced off from neighbouring words, and reports the change as input. */
export function insertEmojiAtCaret(editor: HTMLElement, emoji: string): void {
  editor.focus();
  const { prev, next } = charsAroundCaret(editor);
  let text = emoji;
  if (prev !== '' && !WHITESPACE.test(prev)) text = ` ${text}`;
  // A trailing no-break space keeps the caret visibly after the emoji at the end of a line.
  if (next === '') text += '\u00A0';
  else if (!WHITESPACE.test(next)) text += ' ';
  insertTextAtCaret(text);
  editor.dispatchEvent(new Event('input', { bubbles: true }));
}
