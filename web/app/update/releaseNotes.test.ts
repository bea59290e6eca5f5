import { describe, expect, it } from 'vitest';
import { parseReleaseNotes, parseReleaseNotesInline, type ReleaseNotesRun } from './releaseNotes';

const text = (value: string): ReleaseNotesRun => ({ kind: 'text', text: value });
const bold = (value: string): ReleaseNotesRun => ({ kind: 'bold', text: value });
const accent = (value: string): ReleaseNotesRun => ({ kind: 'accent', text: value });

describe('parseReleaseNotes', () => {
  it('reads headings, list items and paragraphs joined by spaces', () => {
    const notes = ['= Что нового', '- Вход **быстрее**', '- Новая _тема_', 'Спасибо', 'за отзывы'].join('\r\n');
    expect(parseReleaseNotes(notes)).toEqual([
      { kind: 'heading', content: [text('Что нового')] },
      { kind: 'list-item', content: [text('Вход '), bold('быстрее')] },
      { kind: 'list-item', content: [text('Новая '), accent('тема')] },
      { kind: 'paragraph', content: [text('Спасибо за отзывы')] },
    ]);
  });

  it.each([
    ['absent notes', undefined, []],
    ['empty notes', '', []],
    ['blank lines only', '\n  \n', []],
    ['an empty line between paragraphs', 'one\n\n  two  ', [['paragraph', 'one'], ['paragraph', 'two']]],
    ['"=" directly followed by a word', '=word', [['paragraph', '=word']]],
    ['"-" and a space only', '- ', [['paragraph', '-']]],
    ['"=" alone inside a paragraph', 'a\n=\nb', [['paragraph', 'a = b']]],
    ['a list item ending a paragraph', 'a\n-  item ', [['paragraph', 'a'], ['list-item', 'item']]],
  ] as const)('%s', (_case, notes, blocks) => {
    expect(parseReleaseNotes(notes)).toEqual(blocks.map(([kind, value]) => ({ kind, content: [text(value)] })));
  });
});

describe('parseReleaseNotesInline', () => {
  it.each<[string, string, ReleaseNotesRun[]]>([
    ['escaped asterisks are literal', '\\*\\*not bold\\*\\*', [text('**not bold**')]],
    ['an opening "**" without a closing one', 'a **b', [text('a **b')]],
    ['four asterisks in a row', '****', [text('****')]],
    ['an empty accent', '__x', [text('__x')]],
    ['every special escaped', '\\=\\-\\\\\\*\\_', [text('=-\\*_')]],
    ['a backslash before an ordinary character', 'a\\b', [text('a\\b')]],
    ['an escaped marker inside a bold run', '**a\\**b**', [bold('a**b')]],
    ['markers inside a run are plain', '**a _b_ c** and _d **e** f_', [bold('a _b_ c'), text(' and '), accent('d **e** f')]],
    ['runs between text', 'x **b** y _a_ z', [text('x '), bold('b'), text(' y '), accent('a'), text(' z')]],
    ['nothing', '', []],
  ])('%s', (_case, line, runs) => {
    expect(parseReleaseNotesInline(line)).toEqual(runs);
  });
});
