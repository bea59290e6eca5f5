import { act, cleanup, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { useUserSettingsStore } from '../../platform/settings/useUserSettingsStore';
import { isKitGalleryRequested } from './isKitGalleryRequested';
import { KitGallery } from './KitGallery';

afterEach(cleanup);

describe('isKitGalleryRequested', () => {
  it.each([
    ['?kit-gallery', true],
    ['?theme=light&kit-gallery', true],
    ['?kit-gallery=1', true],
    ['', false],
    ['?gallery', false],
  ])('in a development build, %j -> %s', (search, expected) => {
    expect(isKitGalleryRequested(search)).toBe(expected);
  });

  it('is never requested in a production build', () => {
    vi.stubEnv('DEV', false);
    expect(isKitGalleryRequested('?kit-gallery')).toBe(false);
    vi.unstubAllEnvs();
  });
});

describe('KitGallery', () => {
  beforeEach(() => useUserSettingsStore.getState().reset());

  // A render of the whole kit: slow in the test DOM, so it gets room beyond the default timeout.
  it('shows every part of the kit and switches both themes', { timeout: 30_000 }, () => {
    window.history.replaceState(null, '', '/?kit-gallery&theme=light');
    const { container } = render(<KitGallery />);
    const sections = Array.from(container.querySelectorAll<HTMLElement>('[data-gallery-section]')).map((section) => section.dataset.gallerySection);
    expect(sections).toEqual(['icons', 'buttons', 'fields', 'select', 'popover', 'dialogs', 'feedback', 'media', 'panels', 'menus', 'flows', 'loaders']);
    const gallery = container.firstElementChild as HTMLElement;
    const background = () => document.documentElement.style.getPropertyValue('--bg-primary');
    expect(gallery.dataset.theme).toBe('light');
    const light = background();
    act(() => fireEvent.click(screen.getByRole('tab', { name: 'Тёмная' })));
    expect(gallery.dataset.theme).toBe('dark');
    expect(background()).not.toBe(light);
    window.history.replaceState(null, '', '/');
  });
});
