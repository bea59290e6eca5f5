import { describe, expect, it } from 'vitest';
import { escapeMarkup, unescapeMarkup } from './markupEscaping';
import { linkMarkup, textToMessageMarkup } from './messageMarkupWriter';
import { parseMessageContent } from './messageContentParser';

describe('markup escaping', () => {
  it.each([
    ['\\ [ ] ( ) <@1>', '\\\\ \\[ \\] \\( \\) \\<@1>'],
    ['< @ <@', '< @ \\<@'],
    ['plain', 'plain'],
  ])('escapes %j', (text, escaped) => {
    expect(escapeMarkup(text)).toBe(escaped);
    expect(unescapeMarkup(escaped)).toBe(text);
  });

  it('leaves other escape pairs alone', () => {
    expect(unescapeMarkup('\\a \\\\\\b \\@')).toBe('\\a \\\\b \\@');
  });
});

describe('textToMessageMarkup', () => {
  it.each([
    ['see example.com.', 'see [example.com](https://example.com).'],
    ['[x] (y) \\ <@5>', '\\[x\\] \\(y\\) \\\\ \\<@5>'],
    ['a\u00A0b\u200B', 'a b'],
    ['http://a.io/x]y', '[http://a.io/x\\]y](http://a.io/x]y)'],
  ])('%j', (text, markup) => {
    expect(textToMessageMarkup(text)).toBe(markup);
  });
});

describe('linkMarkup', () => {
  it.each([
    ['https://a.io/wiki/Foo_(bar)', 'https://a.io/wiki/Foo_%28bar%29'],
    ['https://a.io/a b\tc\nd', 'https://a.io/a%20b%09c%0Ad'],
    ['https://a.io/\u3000', 'https://a.io/%E3%80%80'],
    ['mailto:me@a.io?subject=Hi there', 'mailto:me@a.io?subject=Hi%20there'],
  ])('percent-encodes what would end the address: %j', (href, written) => {
    const markup = linkMarkup('label ] (x)', href);
    expect(markup).toBe(`[label \\] \\(x\\)](${written})`);
    expect(parseMessageContent(markup, { mentionEveryone: false })).toEqual([
      { type: 'link', label: 'label ] (x)', href: written },
    ]);
  });
});
