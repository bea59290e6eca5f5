import { describe, expect, it } from 'vitest';
import { avatarUrl } from './avatarUrl';
import { cssUrl } from './cssUrl';

const base = 'https://store.test';

describe('avatarUrl', () => {
  it.each<[string | number | null | undefined, string | null | undefined, string | undefined]>([
    ['42', 'abc', 'https://store.test/avatars/42/abc.webp'],
    [42, 'abc', 'https://store.test/avatars/42/abc.webp'],
    ['42', 'data:image/png;base64,AAA', 'data:image/png;base64,AAA'],
    ['42', 'https://cdn.test/a.png', 'https://cdn.test/a.png'],
    [undefined, 'data:image/png;base64,AAA', 'data:image/png;base64,AAA'],
    ['', 'abc', undefined],
    [null, 'abc', undefined],
    ['42', '', undefined],
    ['42', null, undefined],
    ['4/2', '../x?y', 'https://store.test/avatars/4%2F2/..%2Fx%3Fy.webp'],
  ])('user %j, value %j', (userId, file, expected) => {
    expect(avatarUrl(userId, file, base)).toBe(expected);
  });
});

describe('cssUrl', () => {
  it('quotes a plain address unchanged', () => {
    expect(cssUrl('https://store.test/avatars/42/abc.webp')).toBe('url("https://store.test/avatars/42/abc.webp")');
  });

  it.each([
    ['a") ; background: red; ("', 'url("a\\") ; background: red; (\\"")'],
    ['a\\b', 'url("a\\\\b")'],
    ['a\nb', 'url("a\\a b")'],
  ])('escapes %j so it cannot leave the string', (address, expected) => {
    expect(cssUrl(address)).toBe(expected);
  });

  it('keeps a hostile address inside its one declaration', () => {
    const hostile = 'x"); color: red; background: url("y';
    const styled = (value: string) => {
      const element = document.createElement('div');
      element.setAttribute('style', `background-image: ${value}`);
      return element.style;
    };
    expect(styled(`url("${hostile}")`).color).toBe('red');
    expect(styled(cssUrl(hostile)).color).toBe('');
  });
});
