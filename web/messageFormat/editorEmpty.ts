const EMPTY_EDITOR_HTML = new Set(['', '<br>', '<div><br></div>', '<p><br></p>']);

/** True when an editor holds nothing visible but the placeholder markup browsers leave behind. */
export function isEditorEmpty(editor: HTMLElement): boolean {
  const text = (editor.textContent ?? '').replace(/\u00A0/g, ' ').replace(/\u200B/g, '').trim();
  return text === '' && EMPTY_EDITOR_HTML.has(editor.innerHTML.trim().toLowerCase());
}
