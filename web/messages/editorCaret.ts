// Where the caret stood in each editor when it last lost the focus (to the emoji button, say).
const savedCarets = new WeakMap<HTMLElement, Range>();

export function rememberCaret(editor: HTMLElement): void {
  const selection = editor.ownerDocument.getSelection();
  const range = selection && selection.rangeCount > 0 ? selection.getRangeAt(0) : null;
  if (range && editor.contains(range.startContainer)) savedCarets.set(editor, range.cloneRange());
  else savedCarets.delete(editor);
}

/** Focuses the editor with the caret where it was, or at the end. */
export function restoreCaret(editor: HTMLElement): void {
  editor.focus();
  const selection = editor.ownerDocument.getSelection();
  if (!selection) return;
  const saved = savedCarets.get(editor);
  selection.removeAllRanges();
  if (saved && editor.contains(saved.startContainer)) {
    selection.addRange(saved);
  } else {
    selection.selectAllChildren(editor);
    selection.collapseToEnd();
  }
}
