import { describe, expect, it } from 'vitest';
import { filterMentionCandidates, insertMentionAtCaret, mentionQueryAtCaret, type MentionCandidate } from './mentionQuery';

const person = (username: string, displayName = ''): MentionCandidate => ({ id: username, username, displayName });
const PEOPLE = [person('mariya', 'Мария Петрова'), person('bob_marley'), person('amar', 'Омар'), person('everyone', 'Все участники сервера')];

describe('ranking', () => {
  it.each([
    ['an empty query keeps the order', '  ', ['mariya', 'bob_marley', 'amar', 'everyone']],
    ['word starts before inner matches, given order among equals', 'mar', ['mariya', 'bob_marley', 'amar']],
    ['the display name counts, in any case', 'ПЕТ', ['mariya']],
    ['no match', 'zzz', []],
  ])('%s', (_name, query, ids) => {
    expect(filterMentionCandidates(PEOPLE, query).map((item) => item.id)).toEqual(ids);
  });

  it('keeps at most 50 rows', () => {
    expect(filterMentionCandidates(Array.from({ length: 60 }, (_, i) => person(`user${i}`)), 'user')).toHaveLength(50);
  });
});

/** Builds the editor from HTML and puts the caret where "|" stands inside a text node. */
function editorWith(html: string): HTMLElement {
  const editor = document.createElement('div');
  editor.contentEditable = 'true';
  editor.innerHTML = html.replace('|', '<span id="caret"></span>');
  document.body.replaceChildren(editor);
  const marker = editor.querySelector('#caret')!;
  const before = marker.previousSibling;
  const after = marker.nextSibling;
  let node: Text;
  let offset: number;
  if (before?.nodeType === Node.TEXT_NODE) {
    node = before as Text;
    offset = node.length;
    if (after?.nodeType === Node.TEXT_NODE) node.appendData((after as Text).data), after.remove();
  } else {
    node = (after as Text | null) ?? marker.parentNode!.insertBefore(document.createTextNode(''), marker);
    offset = 0;
  }
  marker.remove();
  const range = document.createRange();
  range.setStart(node, offset);
  range.collapse(true);
  document.getSelection()!.removeAllRanges();
  document.getSelection()!.addRange(range);
  return editor;
}

describe('query at the caret', () => {
  it.each([
    ['a word after a space', 'hi @ma|', 'ma'],
    ['a bare "@"', 'hi @|', ''],
    ['at the very start', '@bo|', 'bo'],
    ['after a no-break space', 'hi\u00a0@bo|', 'bo'],
    ['inside an address', 'mail a@b|', null],
    ['with a space in the query', 'hi @ma ri|', null],
    ['longer than 32 characters', `@${'x'.repeat(33)}|`, null],
    ['after a line break', 'line<br>@bo|', 'bo'],
    ['right after a chip', '<span data-mention-id="1">@Bob</span>@al|', null],
    ['after a chip and a space', '<span data-mention-id="1">@Bob</span> @al|', 'al'],
    ['inside a link', '<a href="https://x.example">@al|</a>', null],
  ])('%s', (_name, html, query) => {
    expect(mentionQueryAtCaret(editorWith(html))).toBe(query);
  });
});

describe('inserting the picked mention', () => {
  const CHIP = '<span data-mention-id="2" contenteditable="false">@Bob</span>';

  it('replaces the "@" and the query by the chip and a no-break space, the caret after them', () => {
    const editor = editorWith('hi @bo|!');
    const inputs: Event[] = [];
    editor.addEventListener('input', (event) => inputs.push(event));
    insertMentionAtCaret(editor, 2, CHIP);
    expect(editor.innerHTML).toBe(`hi ${CHIP}&nbsp;!`);
    const caret = document.getSelection()!.getRangeAt(0);
    caret.setEnd(editor, editor.childNodes.length);
    expect(caret.toString()).toBe('!');
    expect(inputs).toHaveLength(1);
  });

  it('changes nothing when the query is longer than the text before the caret', () => {
    const editor = editorWith('bo|');
    insertMentionAtCaret(editor, 2, CHIP);
    expect(editor.innerHTML).toBe('bo');
  });
});
