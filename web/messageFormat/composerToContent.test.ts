import { describe, expect, it } from 'vitest';
import { composerHtmlToMessageContent } from './composerToContent';
import { messageContentToComposerHtml } from './contentToComposer';
import { everyoneMentionHtml, mentionHtml } from './mentionChips';
import { extractMentions } from './mentionExtraction';

describe('composerHtmlToMessageContent', () => {
  it.each([
    ['two br in a row give one line break', 'a<br><br>b', 'a\nb'],
    ['four line-break characters give an empty line', 'a\n\n\n\nb', 'a\n\nb'],
    ['leading and trailing blank lines and spaces go', '<br> \n a <br><br>\n', 'a'],
    ['nothing but spaces and br is empty', ' <br> &nbsp; <br>\u200B', ''],
    ['blocks sit on lines of their own', 'a<div>b</div><div>c</div>d', 'a\nb\nc\nd'],
    ['an empty block line adds one break', '<div>a</div><div><br></div><div>b</div>', 'a\nb'],
    ['a user chip', `hi ${mentionHtml('42', 'Bob')}!`, 'hi <@42>!'],
    ['a chip from anywhere is taken', '<span data-mention-id="7" data-mention-origin="x">@Ann</span>', '<@7>'],
    ['an everyone chip', everyoneMentionHtml(), '@everyone'],
    ['a chip with an empty id is its text', '<span data-mention-id="">@x</span>', '@x'],
    ['a typed host name', 'see example.com.', 'see [example.com](https://example.com).'],
    ['typed markup characters', '[x] (y) \\ &lt;@5&gt;', '\\[x\\] \\(y\\) \\\\ \\<@5>'],
    ['a link', '<a href="https://x.io/a">the docs</a>', '[the docs](https://x.io/a)'],
    ['a link without scheme', '<a href="x.io">x</a>', '[x](https://x.io)'],
    [
      'a link whose address holds spaces and parentheses',
      '<a href="https://x.io/a b_(c)d">a ] b</a>',
      '[a \\] b](https://x.io/a%20b_%28c%29d)',
    ],
    ['a link with a refused address is its escaped text', '<a href="javascript:alert(1)">[x]</a>', '\\[x\\]'],
    ['a link without text is dropped', '<a href="https://x.io"> </a>', ''],
    [
      'a chip inside a link is part of the label',
      `<a href="https://x.io">hi ${mentionHtml('5', 'Bob')}</a>`,
      '[hi @Bob](https://x.io)',
    ],
  ])('%s', (_, html, content) => {
    expect(composerHtmlToMessageContent(html)).toBe(content);
  });
});

describe('extractMentions', () => {
  it('collects distinct ids in order and skips chips inside links', () => {
    const html = [
      mentionHtml('2', 'B'),
      mentionHtml('1', 'A'),
      mentionHtml('2', 'B'),
      `<a href="https://x.io">${mentionHtml('3', 'C')}${everyoneMentionHtml()}</a>`,
      '<span data-mention-id="">@x</span>',
    ].join(' ');
    expect(extractMentions(html)).toEqual({ userIds: ['2', '1'], everyone: false });
    expect(extractMentions(`${html}${everyoneMentionHtml()}`).everyone).toBe(true);
  });

  it('keeps the first 100 users', () => {
    const html = Array.from({ length: 150 }, (_, i) => mentionHtml(String(i), 'u')).join('');
    const { userIds } = extractMentions(html);
    expect(userIds).toHaveLength(100);
    expect(userIds.at(-1)).toBe('99');
  });
});

describe('editing a message', () => {
  const names: Record<string, string> = { '5': 'Bob <b>' };
  const mentionName = (userId: string) => names[userId];

  it.each([
    ['hi <@5>, <@9> and @everyone', true, 'hi <@5>, \\<@9> and @everyone'],
    ['@everyone', false, '@everyone'],
    ['line\nnext [a \\] b](https://x.io/a%20b) x.io', false, 'line\nnext [a \\] b](https://x.io/a%20b) [x.io](https://x.io)'],
    ['\\[not a link\\](x) \\\\', false, '\\[not a link\\]\\(x\\) \\\\'],
  ])('%j comes back as %j', (content, mentionEveryone, sent) => {
    const html = messageContentToComposerHtml(content, { mentionName, mentionEveryone });
    expect(composerHtmlToMessageContent(html)).toBe(sent);
  });

  it('writes known mentions as chips and unknown ones as visible text', () => {
    const html = messageContentToComposerHtml('<@5> <@9> @everyone\n[a](https://x.io)', {
      mentionName,
      mentionEveryone: true,
    });
    expect(html).toBe(
      `${mentionHtml('5', 'Bob <b>')} &lt;@9&gt; ${everyoneMentionHtml()}<br>` +
        '<a href="https://x.io" target="_blank" rel="noreferrer noopener">a</a>',
    );
    expect(extractMentions(html)).toEqual({ userIds: ['5'], everyone: true });
  });
});
