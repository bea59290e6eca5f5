import '../../platform/testing/fakeBridge';
import { act, render, screen } from '@testing-library/react';
import { useEffect, type ReactNode } from 'react';
import { createMemoryRouter, RouterProvider } from 'react-router';
import { expect, it, vi } from 'vitest';
import { loadVoiceChunk } from '../boot/voiceChunk';
import { ComposerRow } from '../voiceParts/ComposerRow';
import { useVoiceParts } from '../voiceParts/voiceParts';
import { AppLayout } from './SignedInLayout';

// The voice code comes in when the test lets it.
const voiceCode = vi.hoisted(() => {
  let arrive!: () => void;
  return { arrived: new Promise<void>((done) => (arrive = done)), arrive: () => arrive() };
});
vi.mock('../../voice', async () => {
  await voiceCode.arrived;
  return { ComposerBar: ({ children }: { children: ReactNode }) => <div data-testid="voice-controls">{children}</div> };
});

let pageMounts = 0;

function ChannelPage() {
  useEffect(() => {
    pageMounts += 1;
  }, []);
  return (
    <ComposerRow voice={useVoiceParts()}>
      <p>лента канала</p>
    </ComposerRow>
  );
}

it('draws the page before the voice code is in, and hands the voice parts down when it comes without remounting the page', async () => {
  const router = createMemoryRouter([{ path: '/', element: <AppLayout />, children: [{ index: true, element: <ChannelPage /> }] }]);
  render(<RouterProvider router={router} />);
  await screen.findByText('лента канала', undefined, { timeout: 60_000 });
  expect(screen.queryByTestId('voice-controls')).toBeNull();

  const loading = loadVoiceChunk();
  voiceCode.arrive();
  await act(() => loading);
  await screen.findByTestId('voice-controls');
  expect(screen.getByText('лента канала')).toBeTruthy();
  expect(pageMounts).toBe(1);
}, 90_000);
