import { describe, expect, it } from 'vitest';
import { isEditorEmpty } from './editorEmpty';
import { everyoneMentionHtml } from './mentionChips';

describe('isEditorEmpty', () => {
  it.each([
    ['', true],
    ['<br>', true],
    ['<DIV><BR></DIV>', true],
    ['<p><br></p>', true],
    ['&nbsp;\u200B ', false],
    [' ', true],
    ['<br><br>', false],
    ['a', false],
    [everyoneMentionHtml(), false],
  ])('%j: %s', (html, empty) => {
    const editor = document.createElement('div');
    editor.innerHTML = html;
    expect(isEditorEmpty(editor)).toBe(empty);
  });
});
