import { describe, expect, it } from 'vitest';
import { hasUrlScheme, isBareDomain, normalizeLinkHref, trimUrlPunctuation } from './linkAddress';
import { splitTextLinks, type TextLinkPiece } from './textLinks';

describe('link addresses', () => {
  it.each<[string, string | null]>([
    ['https://a.io/x', 'https://a.io/x'],
    ['HTTP://A.IO', 'HTTP://A.IO'],
    ['mailto:me@a.io', 'mailto:me@a.io'],
    ['  https://a.io/x).,  ', 'https://a.io/x'],
    ['www.a.io', 'https://www.a.io'],
    ['WWW.a', 'https://WWW.a'],
    ['a.io/path?q=1', 'https://a.io/path?q=1'],
    ['1.5', 'https://1.5'],
    ['ftp://a.io', null],
    ['javascript:alert(1)', null],
    ['data:text/html,x', null],
    ['localhost', null],
    ['-a.io', null],
    ['a-.io', null],
    [`${'a'.repeat(64)}.io`, null],
    ['...', null],
    ['', null],
  ])('normalizeLinkHref(%j) = %j', (linkText, href) => {
    expect(normalizeLinkHref(linkText)).toBe(href);
  });

  it('recognises schemes, host names and trailing punctuation', () => {
    expect([hasUrlScheme('Mailto:x'), hasUrlScheme('ftp://x'), hasUrlScheme(' https://x')]).toEqual([true, false, false]);
    expect([isBareDomain('a.io/x y'), isBareDomain(`${'a'.repeat(63)}.io/`), isBareDomain('a_b.io')]).toEqual([
      false,
      true,
      false,
    ]);
    expect(trimUrlPunctuation('a.io/x).,!?:;')).toBe('a.io/x');
  });
});

const t = (value: string): TextLinkPiece => ({ value });
const l = (value: string, href: string): TextLinkPiece => ({ value, href });

describe('splitTextLinks', () => {
  it.each<[string, TextLinkPiece[]]>([
    ['see example.com.', [t('see '), l('example.com', 'https://example.com'), t('.')]],
    ['(example.com)', [t('('), l('example.com', 'https://example.com'), t(')')]],
    ['go https://a.io/x?y=1!', [t('go '), l('https://a.io/x?y=1', 'https://a.io/x?y=1'), t('!')]],
    ['www.a.io/p, ok', [l('www.a.io/p', 'https://www.a.io/p'), t(', ok')]],
    ['me@mail.io', [t('me@'), l('mail.io', 'https://mail.io')]],
    ['version 1.5', [t('version '), l('1.5', 'https://1.5')]],
    ['notes.txt', [l('notes.txt', 'https://notes.txt')]],
    ['сайтexample.com', [t('сайт'), l('example.com', 'https://example.com')]],
    ['xexample.com', [l('xexample.com', 'https://xexample.com')]],
    ['_a.io', [t('_a.io')]],
    ['mailto:me@a.io', [t('mailto:me@'), l('a.io', 'https://a.io')]],
    ['HTTPS://A.IO', [l('HTTPS://A.IO', 'HTTPS://A.IO')]],
    ['<a.io>', [t('<'), l('a.io', 'https://a.io'), t('>')]],
    ['www.!! a.io', [t('www.!! '), l('a.io', 'https://a.io')]],
    ['no links here', [t('no links here')]],
    ['', []],
  ])('%j', (text, pieces) => {
    expect(splitTextLinks(text)).toEqual(pieces);
  });
});
