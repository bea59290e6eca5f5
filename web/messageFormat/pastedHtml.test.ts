import { describe, expect, it } from 'vitest';
import { everyoneMentionHtml, mentionHtml } from './mentionChips';
import { MENTION_ORIGIN_TOKEN } from './mentionOrigin';
import { sanitizePastedHtml } from './pastedHtml';
import { plainTextToComposerHtml } from './plainTextToComposer';

const link = (href: string, label: string) =>
  `<a href="${href}" target="_blank" rel="noreferrer noopener">${label}</a>`;

describe('plainTextToComposerHtml', () => {
  it.each([
    ['a\n\n\n\nb', 'a<br><br><br><br>b'],
    ['<b>see</b> x.io.', `&lt;b&gt;see&lt;/b&gt; ${link('https://x.io', 'x.io')}.`],
    ['a\u00A0"q"\u200B', 'a &quot;q&quot;'],
    ['https://x.io/?a=1&b=2', link('https://x.io/?a=1&amp;b=2', 'https://x.io/?a=1&amp;b=2')],
  ])('%j', (text, html) => {
    expect(plainTextToComposerHtml(text)).toBe(html);
  });
});

describe('sanitizePastedHtml', () => {
  it.each([
    ['adjacent paragraphs', '<p>a</p><p>b</p><p>c</p>', 'a<br>b<br>c'],
    ['a source line break between paragraphs', '<p>a</p>\n<p>b</p>', 'a<br><br>b'],
    ['five br in a row', 'a<br><br><br><br><br>b', 'a<br>b'],
    ['five line-break characters in text', '<span>a\n\n\n\n\nb</span>', 'a<br><br>b'],
    ['blocks at both ends', '<div><h1>t</h1><ul><li>x</li></ul></div>', 't<br>x'],
    ['inline formatting is dropped', '<b style="color:red">bold</b> <i class="c">it</i>', 'bold it'],
    ['an address in text', '<span>see x.io</span>', `see ${link('https://x.io', 'x.io')}`],
    ['a link', '<a href="https://x.io/a?b=1&amp;c" title="t">site</a>', link('https://x.io/a?b=1&amp;c', 'site')],
    ['a link to a www. address', '<a href="www.x.io">w</a>', link('https://www.x.io', 'w')],
    ['a link without an accepted address', '<a href="/local">  plain <b>&lt;text&gt;</b> </a>', 'plain &lt;text&gt;'],
    ['what the parser puts in the head', '<title>T</title><meta charset="x"><p>b</p>', 'b'],
  ])('%s', (_, html, markup) => {
    expect(sanitizePastedHtml(html)).toBe(markup);
  });

  it('keeps own chips and turns foreign ones into text', () => {
    const foreign = '<span data-mention-id="1" data-mention-origin="elsewhere" contenteditable="false">@Admin</span>';
    const forgedEveryone = '<span data-mention-everyone="true" contenteditable="false">@everyone</span>';
    expect(sanitizePastedHtml(`${foreign} ${forgedEveryone}`)).toBe('@Admin @everyone');
    expect(sanitizePastedHtml(`${mentionHtml('1', 'Bob')} ${everyoneMentionHtml()}`)).toBe(
      `${mentionHtml('1', 'Bob')} ${everyoneMentionHtml()}`,
    );
    const ownWithExtras = `<span data-mention-id="7" data-mention-origin="${MENTION_ORIGIN_TOKEN}" onclick="x()" style="x">@<img src=x onerror="x()">Ann<b>a</b></span>`;
    expect(sanitizePastedHtml(ownWithExtras)).toBe(mentionHtml('7', 'Anna'));
    expect(sanitizePastedHtml(`<span data-mention-origin="${MENTION_ORIGIN_TOKEN}">t</span>`)).toBe('t');
  });

  const hostile = [
    '<img src=x onerror="alert(1)">hi<script>alert(2)</script>',
    '<a href="javascript:alert(1)" onclick="alert(2)">click</a>',
    '<a href="  JaVaScRiPt:alert(1)">x</a><a href="java&#x09;script:alert(1)">y</a>',
    '<a href="data:text/html,&lt;script&gt;alert(1)&lt;/script&gt;">d</a><a href="vbscript:x">v</a>',
    '<a href="https://x.io/&quot; onmouseover=&quot;alert(1)">q</a>',
    '<svg><a href="https://x.io"><text>s</text></a><script>alert(1)</script></svg>',
    '<iframe srcdoc="<script>alert(1)</script>"></iframe><object data="x"></object>',
    '<form action="https://x.io"><input value="v"><button formaction="javascript:x">b</button></form>',
    '<style>*{background:url(javascript:x)}</style><p style="x">p</p>',
    '<template><img src=x onerror=alert(1)></template><noscript><img src=x onerror=alert(1)></noscript>',
    '<span data-mention-id="1&quot;><img src=x onerror=alert(1)>" data-mention-origin="x">@a</span>',
    `<span data-mention-id='1"><img src=x onerror=alert(1)>' data-mention-origin="${MENTION_ORIGIN_TOKEN}">@a</span>`,
    '<a href="https://x.io"><a href="javascript:x">nested</a></a>',
  ];

  it.each(hostile)('leaves only editor markup of %j', (html) => {
    const markup = sanitizePastedHtml(html);
    const body = new DOMParser().parseFromString(markup, 'text/html').body;
    for (const element of body.querySelectorAll('*')) {
      const attributes = element.getAttributeNames().sort();
      if (element.localName === 'a') {
        expect(attributes).toEqual(['href', 'rel', 'target']);
        expect(element.getAttribute('href')).toMatch(/^(https?:\/\/|mailto:)/i);
      } else if (element.localName === 'span') {
        expect(element.getAttribute('data-mention-origin')).toBe(MENTION_ORIGIN_TOKEN);
        expect(element.children).toHaveLength(0);
      } else {
        expect(element.localName).toBe('br');
        expect(attributes).toEqual([]);
      }
    }
  });
});
