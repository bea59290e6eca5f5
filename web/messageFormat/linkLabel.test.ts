import { describe, expect, it } from 'vitest';
import { shortenLinkLabel } from './linkLabel';

describe('shortenLinkLabel', () => {
  it.each([
    ['a 48-unit label shows whole', 'a'.repeat(48), 'a'.repeat(48)],
    ['a 49-unit label shows 47 units and an ellipsis', 'a'.repeat(49), `${'a'.repeat(47)}…`],
    ['a 60-unit label shows 47 units and an ellipsis', 'b'.repeat(60), `${'b'.repeat(47)}…`],
    ['a cut through a surrogate pair keeps the pair out', `${'a'.repeat(46)}😀xx`, `${'a'.repeat(46)}…`],
    ['a pair that ends at the cut stays', `${'a'.repeat(45)}😀xx`, `${'a'.repeat(45)}😀…`],
  ])('%s', (_, label, shown) => {
    expect(shortenLinkLabel(label)).toBe(shown);
  });

  it('takes another maximum', () => {
    expect(shortenLinkLabel('abcdef', 4)).toBe('abc…');
  });
});
