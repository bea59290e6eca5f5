import '../../shell/testing/fakeBridge';
import { cleanup, render } from '@testing-library/react';
import { afterEach, describe, expect, it } from 'vitest';
import { Avatar } from './Avatar';

afterEach(cleanup);

describe('Avatar', () => {
  it.each<[string, Parameters<typeof Avatar>[0], string, boolean]>([
    ['a picture and no initial', { id: '42', file: 'abc', name: 'Ann' }, '', false],
    ['the initial of a padded name', { id: '42', name: '  ann' }, 'A', true],
    ['the initial when the user id is empty', { id: '', file: 'abc', name: 'bob' }, 'B', true],
    ['an empty circle without a name', { id: '42' }, '', true],
    ['a whole emoji as the initial', { name: '🦊 Лиса' }, '🦊', true],
  ])('shows %s', (_name, props, text, fallback) => {
    const { container } = render(<Avatar {...props} />);
    const avatar = container.firstElementChild as HTMLElement;
    expect(avatar.textContent).toBe(text);
    expect(avatar.dataset.fallback === 'true').toBe(fallback);
    expect(avatar.style.width).toBe('32px');
  });

  it('scales the initial with the size', () => {
    const { container } = render(<Avatar name="Ann" size={40} />);
    expect((container.firstElementChild as HTMLElement).style.fontSize).toBe('18px');
  });
});
