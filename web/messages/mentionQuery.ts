export interface MentionCandidate {
  id: string;
  username: string;
  displayName: string;
  avatar?: string;
  /** Only the everyone item. */
  everyone?: boolean;
}

export const MAX_MENTION_QUERY = 32;
export const MAX_MENTION_SUGGESTIONS = 50;

const WORD_BREAK_BEFORE = /[\s._-]/;
const WHITESPACE = /[\s\u00a0]/;

/** 0 for a match at a word start, 1 for one inside a word, undefined for none. */
function fieldRank(field: string, query: string): number | undefined {
  if (field === '') return undefined;
  const at = field.toLowerCase().indexOf(query);
  if (at < 0) return undefined;
  return at === 0 || WORD_BREAK_BEFORE.test(field[at - 1]) ? 0 : 1;
}

/** The candidates matching the query, word-start matches first, each rank in the given order. */
export function filterMentionCandidates(items: readonly MentionCandidate[], query: string): MentionCandidate[] {
  const wanted = query.trim().toLowerCase();
  if (wanted === '') return items.slice(0, MAX_MENTION_SUGGESTIONS);
  const ranked: Array<{ item: MentionCandidate; rank: number }> = [];
  for (const item of items) {
    const ranks = [fieldRank(item.username, wanted), fieldRank(item.displayName, wanted)].filter((rank): rank is number => rank !== undefined);
    if (ranks.length > 0) ranked.push({ item, rank: Math.min(...ranks) });
  }
  // Array sort is stable: equal ranks keep the given order.
  return ranked
    .sort((a, b) => a.rank - b.rank)
    .slice(0, MAX_MENTION_SUGGESTIONS)
    .map(({ item }) => item);
}

const isChipOrLink = (node: Node, editor: HTMLElement): boolean => {
  for (let at: Node | null = node; at && at !== editor; at = at.parentNode) {
    if (at instanceof Element && (at.hasAttribute('data-mention-id') || at.hasAttribute('data-mention-everyone') || at.tagName === 'A')) return true;
  }
  return false;
};

/** The last leaf of the editor's content before the node, walking backwards. */
function leafBefore(node: Node, editor: HTMLElement): Node | null {
  const lastLeafIn = (from: Node | null): Node | null => {
    for (let at = from; at; at = at.previousSibling) {
      if (at.nodeType === Node.TEXT_NODE) {
        if ((at.textContent ?? '') !== '') return at;
        continue;
      }
      if (!at.hasChildNodes()) return at;
      const inside = lastLeafIn(at.lastChild);
      if (inside) return inside;
    }
    return null;
  };
  for (let at: Node | null = node; at && at !== editor; at = at.parentNode) {
    const found = lastLeafIn(at.previousSibling);
    if (found) return found;
  }
  return null;
}

/** The text typed after an "@" that starts a word at the caret, or null. */
export function mentionQueryAtCaret(editor: HTMLElement): string | null {
  const selection = editor.ownerDocument.getSelection();
  if (!selection || selection.rangeCount === 0 || !selection.isCollapsed) return null;
  const { startContainer: node, startOffset } = selection.getRangeAt(0);
  if (!editor.contains(node) || node.nodeType !== Node.TEXT_NODE || isChipOrLink(node, editor)) return null;
  const before = (node.textContent ?? '').slice(0, startOffset);
  const at = before.lastIndexOf('@');
  if (at < 0) return null;
  const query = before.slice(at + 1);
  if (query.length > MAX_MENTION_QUERY || /[\s\u00a0@]/.test(query)) return null;
  if (at > 0) return WHITESPACE.test(before[at - 1]) ? query : null;
  const leaf = leafBefore(node, editor);
  if (!leaf || leaf.nodeName === 'BR') return query;
  const text = leaf.textContent ?? '';
  return leaf.nodeType === Node.TEXT_NODE && WHITESPACE.test(text[text.length - 1] ?? '') ? query : null;
}

/** Replaces the "@" and the query before the caret by the chip, a no-break space after it. */
export function insertMentionAtCaret(editor: HTMLElement, queryLength: number, chipHtml: string): void {
  const selection = editor.ownerDocument.getSelection();
  if (!selection || selection.rangeCount === 0 || !selection.isCollapsed) return;
  const caret = selection.getRangeAt(0);
  const { startContainer: node, startOffset } = caret;
  if (!editor.contains(node) || node.nodeType !== Node.TEXT_NODE || startOffset - queryLength - 1 < 0) return;
  const range = editor.ownerDocument.createRange();
  range.setStart(node, startOffset - queryLength - 1);
  range.setEnd(node, startOffset);
  range.deleteContents();
  const fragment = range.createContextualFragment(`${chipHtml}\u00a0`);
  const last = fragment.lastChild;
  range.insertNode(fragment);
  if (last) {
    const after = editor.ownerDocument.createRange();
    after.setStartAfter(last);
    after.collapse(true);
    selection.removeAllRanges();
    selection.addRange(after);
  }
  editor.focus();
  editor.dispatchEvent(new Event('input', { bubbles: true }));
}

/** The caret's rectangle in window coordinates; the editor's own on an empty line. */
export function caretRect(editor: HTMLElement): DOMRect {
  const selection = editor.ownerDocument.getSelection();
  const rect = selection && selection.rangeCount > 0 ? selection.getRangeAt(0).getBoundingClientRect() : undefined;
  return rect && (rect.width !== 0 || rect.height !== 0) ? rect : editor.getBoundingClientRect();
}
