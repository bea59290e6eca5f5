import { renderHook, waitFor } from '@testing-library/react';
import { expect, it, vi } from 'vitest';
import { removeBootOverlay } from '../bootOverlay';
import { useVoiceChunk, useVoiceChunkAfterFirstPage } from './voiceChunk';

const voiceCode = vi.hoisted(() => ({ imported: false }));
vi.mock('../../voice', () => {
  voiceCode.imported = true;
  return { marker: 'voice' };
});

/** Resolves after the next painted frame and the task after it. */
const nextFrameAndTask = () => new Promise((done) => requestAnimationFrame(() => setTimeout(done)));

it('loads the voice code only once the first page is drawn, not with the first frame', async () => {
  document.body.innerHTML = '<div id="boot-overlay"></div>';
  renderHook(() => useVoiceChunkAfterFirstPage());
  const chunk = renderHook(() => useVoiceChunk());
  await nextFrameAndTask();
  await nextFrameAndTask();
  expect(voiceCode.imported).toBe(false);

  removeBootOverlay();
  await waitFor(() => expect(chunk.result.current).toMatchObject({ marker: 'voice' }));
});
