// Every text the interface shows comes from the translation resources: a Russian word written
// straight into the front end's code would stay Russian whatever language the user picks.
import { readFileSync } from 'node:fs';
import { relative } from 'node:path';
import ts from 'typescript';
import { describe, expect, it } from 'vitest';
import { WEB_ROOT, webSourceFiles } from '../../assets/webSourceFiles.testing';

const CYRILLIC = /[\u0400-\u04FF]/;

// Files that are not the interface: the resources themselves, tests, the development-only kit
// gallery and the generated emoji names (the dataset carries every language's names).
const NOT_INTERFACE = [/\/resources\//, /\.test\.tsx?$/, /\.testing\.tsx?$/, /\/testing\//, /^ui\/gallery\//, /^emoji\/emojiDataset\.generated\.ts$/];

// Russian that is data, not a text to translate: each entry is a file and the literal it holds.
const ALLOWED: ReadonlyArray<readonly [string, string]> = [
  // Search treats "ё" as "е".
  ['emoji/emojiSearch.ts', '/ё/g'],
  ['emoji/emojiSearch.ts', "'е'"],
  // The language offers, each written in the language it offers.
  ['platform/i18n/LanguageSwitchLink.tsx', "'изменить язык на Русский'"],
  ['account/InterfaceSettings.tsx', "'Русский'"],
  // Russian month headings end in the year's abbreviation, which the heading drops.
  ['data/dates/dates.ts', '/\\s*г\\.$/'],
];

const isConsoleCall = (node: ts.Node): boolean =>
  ts.isCallExpression(node) &&
  ts.isPropertyAccessExpression(node.expression) &&
  ts.isIdentifier(node.expression.expression) &&
  node.expression.expression.text === 'console';

/** The literals with Cyrillic letters in a source text, outside comments and log calls, with their lines. */
function cyrillicLiterals(fileName: string, text: string): Array<{ line: number; literal: string }> {
  const source = ts.createSourceFile(fileName, text, ts.ScriptTarget.Latest, true, fileName.endsWith('x') ? ts.ScriptKind.TSX : ts.ScriptKind.TS);
  const found: Array<{ line: number; literal: string }> = [];
  const visit = (node: ts.Node) => {
    if (isConsoleCall(node)) return;
    const literal =
      ts.isStringLiteral(node) ||
      ts.isNoSubstitutionTemplateLiteral(node) ||
      ts.isTemplateExpression(node) ||
      ts.isRegularExpressionLiteral(node) ||
      ts.isJsxText(node)
        ? node.getText(source)
        : null;
    if (literal !== null && CYRILLIC.test(literal)) {
      found.push({ line: source.getLineAndCharacterOfPosition(node.getStart(source)).line + 1, literal: literal.trim() });
      return;
    }
    ts.forEachChild(node, visit);
  };
  visit(source);
  return found;
}

describe('the front end’s own texts', () => {
  it.each([
    ['JSX text', 'export const A = () => <p>Привет</p>;', ['Привет']],
    ['an attribute', 'export const A = () => <button aria-label="Закрыть" />;', ['"Закрыть"']],
    ['a template', 'export const f = (n: number) => `Найдено: ${n}`;', ['`Найдено: ${n}`']],
    ['a default value', "export function F({ label = 'Далее' }) { return label; }", ["'Далее'"]],
    ['a log call', "console.warn('не удалось', 1); console.error(`ошибка ${2}`);", []],
    ['a comment', '// «Отправить»\n/** Назад */ export const x = 1;', []],
    ['an English text', 'export const A = () => <p title="Close">Next</p>;', []],
  ])('finds Russian in %s', (_case, code, literals) => {
    expect(cyrillicLiterals('sample.tsx', code).map((found) => found.literal)).toEqual(literals);
  });

  it('hold no Russian outside the translation resources', () => {
    const files = webSourceFiles(/\.tsx?$/).filter((path) => !NOT_INTERFACE.some((pattern) => pattern.test(relative(WEB_ROOT, path))));
    expect(files.length).toBeGreaterThan(100);
    const offending = files.flatMap((path) => {
      const name = relative(WEB_ROOT, path);
      return cyrillicLiterals(name, readFileSync(path, 'utf8'))
        .filter(({ literal }) => !ALLOWED.some(([file, allowed]) => file === name && allowed === literal))
        .map(({ line, literal }) => `${name}:${line} ${literal}`);
    });
    expect(offending).toEqual([]);
  });
});
