import '../../platform/testing/fakeBridge';
import { render, screen } from '@testing-library/react';
import { createMemoryRouter, RouterProvider } from 'react-router';
import { expect, it, vi } from 'vitest';
import { LazySignedInLayout } from './lazySignedInLayout';

// The voice code, a chunk of its own, cannot be loaded (a broken download, a failed evaluation).
vi.mock('../../voice', () => {
  throw new Error('voice chunk failed');
});

it('draws the signed-in frame and its page when the voice code fails to load', async () => {
  const errors = vi.spyOn(console, 'error').mockImplementation(() => undefined);
  const router = createMemoryRouter([{ path: '/', element: <LazySignedInLayout />, children: [{ index: true, element: <p>лента канала</p> }] }]);
  render(<RouterProvider router={router} />);
  await screen.findByText('лента канала', undefined, { timeout: 60_000 });
  expect(errors).toHaveBeenCalledWith('voice chunk failed to load', expect.anything());
}, 90_000);
