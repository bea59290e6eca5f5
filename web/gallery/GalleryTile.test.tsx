import { act, cleanup, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import type { GalleryItem } from './mediaApi';

vi.mock('../messages/attachmentCache', () => ({ getCachedAttachmentUrl: vi.fn(), loadAttachmentUrl: vi.fn() }));

const { loadAttachmentUrl } = await import('../messages/attachmentCache');
const { GalleryTile } = await import('./GalleryTile');
const load = vi.mocked(loadAttachmentUrl);

const item: GalleryItem = {
  attachment: { id: '77', contentType: 'image/png', sizeBytes: '4', width: 40, height: 20, animated: false },
  messageId: '9',
  authorId: '2',
  createdAt: 0,
} as GalleryItem;

afterEach(() => {
  cleanup();
  load.mockReset();
});

describe('a gallery tile', () => {
  it.each<[string, () => Promise<string>, string, string]>([
    ['loading: a spinner, named for a retry', () => new Promise(() => {}), 'Повторить загрузку', ''],
    ['failed: the failure text', () => Promise.reject(new Error('gone')), 'Повторить загрузку', 'Не удалось загрузить изображение'],
    ['ready: the picture, named for opening', async () => 'blob:picture', 'Открыть изображение', ''],
  ])('%s', async (_case, answer, name, text) => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    load.mockImplementation(answer);
    await act(async () => void render(<GalleryTile channelId="5" item={item} />));
    const tile = screen.getByRole('button', { name });
    expect(tile.textContent).toBe(text);
    expect(tile.querySelector('img') !== null).toBe(name === 'Открыть изображение');
  });

  it('a failed picture loads again on a click', async () => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    load.mockRejectedValueOnce(new Error('gone')).mockResolvedValueOnce('blob:picture');
    await act(async () => void render(<GalleryTile channelId="5" item={item} />));
    await act(async () => fireEvent.click(screen.getByRole('button', { name: 'Повторить загрузку' })));
    expect(screen.getByRole('button', { name: 'Открыть изображение' }).querySelector('img')?.getAttribute('src')).toBe('blob:picture');
  });
});
