import { describe, expect, it } from 'vitest';
import { parseMessageContent, type MessageSegment } from './messageContentParser';

const text = (value: string): MessageSegment => ({ type: 'text', value });
const link = (label: string, href: string): MessageSegment => ({ type: 'link', label, href });
const mention = (userId: string): MessageSegment => ({ type: 'mention', userId });
const everyone: MessageSegment = { type: 'mention-everyone' };

describe('parseMessageContent', () => {
  it.each<[string, string, MessageSegment[]]>([
    ['escaped backslash', 'a\\\\b', [text('a\\b')]],
    ['escaped mention token', '\\<@12>', [text('<@12>')]],
    ['escaped backslash before a mention', '\\\\<@12>', [text('\\'), mention('12')]],
    ['other escape pairs stay whole', '\\n\\a', [text('\\n\\a')]],
    ['lone trailing backslash', 'a\\', [text('a\\')]],
    ['escaped brackets make no link', '\\[a](https://x.io)', [text('[a]('), link('https://x.io', 'https://x.io'), text(')')]],
    ['mention', 'hi <@42>!', [text('hi '), mention('42'), text('!')]],
    ['mention needs digits', '<@ab>', [text('<@ab>')]],
    ['link beats mention inside its label', '[<@1>](https://x.io)', [link('<@1>', 'https://x.io')]],
    ['https link', 'see [docs](https://a.io/x)', [text('see '), link('docs', 'https://a.io/x')]],
    ['http link', '[a](http://a.io)', [link('a', 'http://a.io')]],
    ['mailto link', '[mail](mailto:me@a.io)', [link('mail', 'mailto:me@a.io')]],
    ['scheme in capitals is kept', '[a](HTTPS://A.io)', [link('a', 'HTTPS://A.io')]],
    [
      'other scheme is text with its host linked',
      '[a](ftp://files.io/x)',
      [text('[a](ftp://'), link('files.io/x', 'https://files.io/x'), text(')')],
    ],
    ['javascript: is text', '[a](javascript:alert(1))', [text('[a](javascript:alert(1))')]],
    [
      'www. address in an explicit link is text around an automatic link',
      '[a](www.a.io)',
      [text('[a]('), link('www.a.io', 'https://www.a.io'), text(')')],
    ],
    [
      'a raw "]" in a label makes the token text',
      '[a]b](https://x.io)',
      [text('[a]b]('), link('https://x.io', 'https://x.io'), text(')')],
    ],
    ['an escaped "]" stays inside the label', '[a\\]b](https://x.io)', [link('a]b', 'https://x.io')]],
    ['label escapes are removed', '[\\[x\\] \\(y\\) \\\\](https://x.io)', [link('[x] (y) \\', 'https://x.io')]],
    ['"@everyone" without the flag is text', 'hi @everyone', [text('hi @everyone')]],
    ['no-break and zero-width spaces are normalised', 'a\u00A0b\u200Bc', [text('a bc')]],
    ['empty content', '', []],
  ])('%s', (_, content, segments) => {
    expect(parseMessageContent(content, { mentionEveryone: false })).toEqual(segments);
  });

  it.each<[string, MessageSegment[]]>([
    ['@everyone', [everyone]],
    ['hi @everyone and @everyone!', [text('hi '), everyone, text(' and '), everyone, text('!')]],
    ['[@everyone](https://x.io) @everyone', [link('@everyone', 'https://x.io'), text(' '), everyone]],
  ])('with the everyone flag: %s', (content, segments) => {
    expect(parseMessageContent(content, { mentionEveryone: true })).toEqual(segments);
  });
});
