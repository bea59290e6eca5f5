import '../../platform/testing/fakeBridge';
import { act, cleanup, render } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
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

  it('shows the initial once the picture fails to load', async () => {
    const probes: HTMLImageElement[] = [];
    vi.stubGlobal(
      'Image',
      class extends window.Image {
        constructor() {
          super();
          probes.push(this);
        }
      },
    );
    try {
      const { container } = render(<Avatar id="42" file="gone" name="ann" />);
      const avatar = container.firstElementChild as HTMLElement;
      expect(avatar.textContent).toBe('');
      expect(probes).toHaveLength(1);
      act(() => probes[0].onerror?.(new Event('error')));
      expect(avatar.textContent).toBe('A');
      expect(avatar.dataset.fallback).toBe('true');
      expect(avatar.style.backgroundImage).toBe('');
    } finally {
      vi.unstubAllGlobals();
    }
  });

  it('scales the initial with the size', () => {
    const { container } = render(<Avatar name="Ann" size={40} />);
    expect((container.firstElementChild as HTMLElement).style.fontSize).toBe('18px');
  });
});
