import { act, render } from '@testing-library/react';
import { createMemoryRouter, RouterProvider } from 'react-router';
import { afterEach, beforeEach, expect, it, vi } from 'vitest';
import { BOOT_OVERLAY_REMOVE_DELAY_MS } from '../bootOverlay';
import { AppBootFallback } from './AppBootFallback';
import { useBootOverlayExit } from './useBootOverlayExit';

// The root as start-up renders it: the router with the boot fallback, and the overlay's exit.
function Root({ router }: { router: ReturnType<typeof createMemoryRouter> }) {
  useBootOverlayExit(router);
  return <RouterProvider router={router} />;
}

function routerLoading(loaded: Promise<null>) {
  return createMemoryRouter([{ path: '/', loader: () => loaded, HydrateFallback: AppBootFallback, element: <p>page</p> }]);
}

const overlay = () => document.getElementById('boot-overlay');

beforeEach(() => {
  document.body.innerHTML = '<div id="boot-overlay"><div class="boot-titlebar"></div></div>';
});
afterEach(() => vi.useRealTimers());

it.each([
  ['its loaders finish before the tree mounts', true],
  ['the fallback shows while its loaders run', false],
])('the overlay leaves after the first navigation when %s', async (_case, loadedFirst) => {
  let finishLoading!: () => void;
  const router = routerLoading(new Promise((done) => (finishLoading = () => done(null))));
  if (loadedFirst) {
    finishLoading();
    await vi.waitFor(() => expect(router.state.initialized).toBe(true));
  }
  const { findByText } = render(<Root router={router} />);
  if (!loadedFirst) {
    expect(overlay()!.style.opacity).toBe('');
    await act(async () => finishLoading());
  }
  await findByText('page');
  expect(overlay()!.style.opacity).toBe('0');
  await vi.waitFor(() => expect(overlay()).toBeNull(), { timeout: BOOT_OVERLAY_REMOVE_DELAY_MS + 1000 });
});
