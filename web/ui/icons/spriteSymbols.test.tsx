import { render, waitFor } from '@testing-library/react';
import { expect, it, vi } from 'vitest';
import { ControlIcon } from './ControlIcon';
import { Icon } from './Icon';
import { ImageIcon } from './ImageIcon';
import { SPRITE_URLS } from './spriteUrls';

it('reads each sprite file once into the document, whatever the number of icons and symbols', async () => {
  const fetched = vi.spyOn(globalThis, 'fetch');
  render(
    <>
      {['x', 'down', 'up'].map((name) => <ControlIcon key={name} name={name} />)}
      {['close', 'close', 'room', 'lock'].map((name, i) => <Icon key={i} name={name} />)}
      <ImageIcon name="crown" />
    </>,
  );
  render(<Icon name="search" />);
  await waitFor(() => expect(document.querySelectorAll('svg[data-sprite]')).toHaveLength(3));
  expect(fetched.mock.calls.map(([url]) => url).sort()).toEqual(Object.values(SPRITE_URLS).sort());
  for (const id of ['controls/x', 'controls/up', 'icons/close', 'icons/search', 'images/crown']) {
    expect(document.getElementById(id)?.tagName, id).toBe('symbol');
  }
  // Hidden from assistive technology, and not display: none, which would drop clip paths.
  const holder = document.querySelector<SVGSVGElement>('svg[data-sprite="images"]')!;
  expect(holder.getAttribute('aria-hidden')).toBe('true');
  expect(holder.style.display).toBe('');
  expect(holder.style.width).toBe('0px');
});

it('puts a sprite back with the next icon when the page took its container out', async () => {
  await waitFor(() => expect(document.querySelector('svg[data-sprite="icons"]')).not.toBeNull());
  const fetches = vi.mocked(globalThis.fetch).mock.calls.length;
  document.querySelector('svg[data-sprite="icons"]')!.remove();
  render(<Icon name="close" />);
  expect(document.getElementById('icons/close')?.tagName).toBe('symbol');
  expect(vi.mocked(globalThis.fetch).mock.calls.length).toBe(fetches);
});
