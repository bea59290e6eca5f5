import { afterEach, describe, expect, it, vi } from 'vitest';
import {
  charsAroundCaret,
  insertEmojiAtCaret,
  insertHtmlAtCaret,
  insertLineBreakAtCaret,
  insertTextAtCaret,
  placeCaretAtEnd,
} from './caret';
import { mentionHtml } from './mentionChips';

function editorWith(html: string): HTMLDivElement {
  const editor = document.createElement('div');
  editor.contentEditable = 'true';
  editor.innerHTML = html;
  document.body.append(editor);
  return editor;
}

function setCaret(node: Node, offset: number): void {
  const range = document.createRange();
  range.setStart(node, offset);
  range.collapse(true);
  document.getSelection()!.removeAllRanges();
  document.getSelection()!.addRange(range);
}

afterEach(() => {
  document.getSelection()?.removeAllRanges();
  document.body.innerHTML = '';
});

describe('caret utilities', () => {
  it('insert markup at the caret, replacing the selection, and leave the caret after it', () => {
    const editor = editorWith('hello world');
    const range = document.createRange();
    range.setStart(editor.firstChild!, 6);
    range.setEnd(editor.firstChild!, 11);
    document.getSelection()!.addRange(range);
    insertHtmlAtCaret(`${mentionHtml('5', 'Bob')}<br>x`);
    insertTextAtCaret('!');
    expect(editor.innerHTML).toBe(`hello ${mentionHtml('5', 'Bob')}<br>x!`);
  });

  it('do nothing without a selection', () => {
    const editor = editorWith('a');
    insertHtmlAtCaret('<br>');
    insertTextAtCaret('b');
    insertLineBreakAtCaret();
    expect(editor.innerHTML).toBe('a');
  });

  it.each([
    ['doubles a line break at the end of a line', 'ab', 2, 'ab<br><br>', 'ab<br>!<br>'],
    ['adds one line break inside a line', 'ab', 1, 'a<br>b', 'a<br>!b'],
  ])('%s', (_, html, offset, after, typed) => {
    const editor = editorWith(html);
    setCaret(editor.firstChild!, offset);
    insertLineBreakAtCaret();
    expect(editor.innerHTML).toBe(after);
    insertTextAtCaret('!');
    expect(editor.innerHTML).toBe(typed);
  });

  it('reads the characters around the caret, chips and surrogate pairs included', () => {
    const editor = editorWith(`a😀${mentionHtml('1', 'Bob')}z`);
    setCaret(editor, 2);
    expect(charsAroundCaret(editor)).toEqual({ prev: 'b', next: 'z' });
    setCaret(editor.firstChild!, 3);
    expect(charsAroundCaret(editor)).toEqual({ prev: '😀', next: '@' });
    placeCaretAtEnd(editor);
    expect(charsAroundCaret(editor)).toEqual({ prev: 'z', next: '' });
    setCaret(document.body, 0);
    expect(charsAroundCaret(editor)).toEqual({ prev: '', next: '' });
  });

  it.each([
    ['after a word at the end', 'word', 4, 'word 😀\u00A0'],
    ['between two spaces', 'a  b', 2, 'a 😀 b'],
    ['before a word', 'word', 0, '😀 word'],
    ['into an empty editor', '', -1, '😀\u00A0'],
  ])('insert an emoji %s', (_, text, offset, result) => {
    const editor = editorWith(text);
    if (offset < 0) placeCaretAtEnd(editor);
    else setCaret(editor.firstChild!, offset);
    const onInput = vi.fn();
    document.body.addEventListener('input', onInput);
    insertEmojiAtCaret(editor, '😀');
    document.body.removeEventListener('input', onInput);
    expect(editor.textContent).toBe(result);
    expect(onInput).toHaveBeenCalledOnce();
  });
});
