import '../../platform/testing/fakeBridge';
import { render, screen } from '@testing-library/react';
import { createMemoryRouter, RouterProvider } from 'react-router';
import { expect, it, vi } from 'vitest';
import { i18n } from '../../platform/i18n/i18n';
import { loadVoiceChunk } from '../boot/voiceChunk';
import { ComposerRow } from '../voiceParts/ComposerRow';
import { useVoiceParts } from '../voiceParts/voiceParts';
import { LazySignedInLayout } from './lazySignedInLayout';

// The voice code, a chunk of its own, cannot be loaded (a broken download, a failed evaluation).
vi.mock('../../voice', () => {
  throw new Error('voice chunk failed');
});

function ChannelPage() {
  return (
    <ComposerRow voice={useVoiceParts()}>
      <p>лента канала</p>
    </ComposerRow>
  );
}

it('draws the signed-in frame and its page without the voice code, and keeps text chat when that code fails to load', async () => {
  const errors = vi.spyOn(console, 'error').mockImplementation(() => undefined);
  const router = createMemoryRouter([{ path: '/', element: <LazySignedInLayout />, children: [{ index: true, element: <ChannelPage /> }] }]);
  render(<RouterProvider router={router} />);
  await screen.findByText('лента канала', undefined, { timeout: 60_000 });
  // Still loading: nothing is missing yet.
  expect(screen.queryByText(i18n.t('voice.unavailable'))).toBeNull();

  await expect(loadVoiceChunk()).rejects.toThrow();
  await screen.findByText(i18n.t('voice.unavailable'));
  expect(screen.getByText('лента канала')).toBeTruthy();
  errors.mockRestore();
}, 90_000);
