import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';

vi.mock('./attachmentApi', () => ({
  getAttachmentDownloadUrl: vi.fn(async (_channel: string, _message: string, attachmentId: string) => ({ url: `https://objects.test/${attachmentId}`, expiresAt: 0 })),
}));

const { getAttachmentDownloadUrl } = await import('./attachmentApi');
const { clearAttachmentCache, getCachedAttachmentUrl, loadAttachmentUrl, ATTACHMENT_CACHE_MAX_ENTRIES } = await import('./attachmentCache');

describe('attachment cache', () => {
  let made = 0;
  const revoked: string[] = [];
  beforeEach(() => {
    made = 0;
    revoked.length = 0;
    vi.mocked(getAttachmentDownloadUrl).mockClear();
    vi.stubGlobal('fetch', vi.fn(async () => ({ ok: true, status: 200, blob: async () => new Blob(['picture']) })));
    URL.createObjectURL = vi.fn(() => `blob:${++made}`);
    URL.revokeObjectURL = vi.fn((url: string) => void revoked.push(url));
  });
  afterEach(() => {
    clearAttachmentCache();
    vi.unstubAllGlobals();
  });

  it('starts one download for ten views of one picture', async () => {
    const urls = await Promise.all(Array.from({ length: 10 }, () => loadAttachmentUrl('1', '2', '3')));
    expect(new Set(urls)).toEqual(new Set(['blob:1']));
    expect(getAttachmentDownloadUrl).toHaveBeenCalledTimes(1);
  });

  it('drops the least recently shown picture beyond the entry limit and downloads it again when shown', async () => {
    for (let i = 0; i <= ATTACHMENT_CACHE_MAX_ENTRIES; i++) await loadAttachmentUrl('1', '2', String(100 + i));
    expect(getCachedAttachmentUrl('100')).toBeUndefined();
    expect(revoked).toEqual(['blob:1']);
    expect(getCachedAttachmentUrl('101')).toBe('blob:2');
    await loadAttachmentUrl('1', '2', '100');
    expect(getAttachmentDownloadUrl).toHaveBeenCalledTimes(ATTACHMENT_CACHE_MAX_ENTRIES + 2);
  });

  it('keeps a download that ends after sign-out out of the emptied cache', async () => {
    let answer: (value: unknown) => void = () => {};
    vi.stubGlobal('fetch', vi.fn(() => new Promise((resolve) => (answer = resolve))));
    const pending = loadAttachmentUrl('1', '2', '3');
    await vi.waitFor(() => expect(fetch).toHaveBeenCalled());
    clearAttachmentCache();
    answer({ ok: true, status: 200, blob: async () => new Blob(['late']) });
    await pending;
    expect(getCachedAttachmentUrl('3')).toBeUndefined();
  });

  it('fails with the status of a refused download and tries again next time', async () => {
    vi.stubGlobal('fetch', vi.fn(async () => ({ ok: false, status: 403 })));
    await expect(loadAttachmentUrl('1', '2', '3')).rejects.toThrow('attachment download failed: 403');
    vi.stubGlobal('fetch', vi.fn(async () => ({ ok: true, status: 200, blob: async () => new Blob(['x']) })));
    await expect(loadAttachmentUrl('1', '2', '3')).resolves.toMatch(/^blob:/);
  });
});
