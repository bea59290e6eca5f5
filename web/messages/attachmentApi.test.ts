import { beforeEach, describe, expect, it, vi } from 'vitest';

vi.mock('../data/api/apiRequest', () => ({ apiRequest: vi.fn() }));

const { apiRequest } = await import('../data/api/apiRequest');
const { uploadAttachment } = await import('./attachmentApi');

const image = { blob: new Blob(['png']), contentType: 'image/png' as const, sizeBytes: 3, width: 1, height: 1 };
const SLOT = { attachment_id: '77', upload_url: 'https://objects.test/up', upload_form_fields: { key: '77', token: 't', policy: 'p' }, expires_at: '0' };
const ATTACHMENT = { id: '77', content_type: 'image/png', size_bytes: '3', width: 1, height: 1, animated: false };

describe('upload', () => {
  let posted: FormData | undefined;
  beforeEach(() => {
    posted = undefined;
    vi.mocked(apiRequest).mockReset();
    vi.mocked(apiRequest).mockImplementation(async ({ path }) => (path.endsWith('/uploads') ? SLOT : { attachment: ATTACHMENT }));
    vi.stubGlobal(
      'fetch',
      vi.fn(async (_url: string, init: RequestInit) => {
        posted = init.body as FormData;
        return { ok: true, status: 204 };
      }),
    );
  });

  it('posts the slot fields in their order with the file last, then completes', async () => {
    const attachment = await uploadAttachment('5', image, { idempotencyKey: 'same' });
    expect([...posted!.keys()]).toEqual(['key', 'token', 'policy', 'file']);
    expect(attachment).toMatchObject({ id: '77', width: 1 });
    expect(JSON.parse(vi.mocked(apiRequest).mock.calls[0][0].body as string)).toEqual({
      channel_id: '5',
      content_type: 'image/png',
      size_bytes: '3',
      idempotency_key: 'same',
    });
  });

  it('fails as upload_failed with the status when the object store refuses', async () => {
    vi.stubGlobal('fetch', vi.fn(async () => ({ ok: false, status: 403 })));
    await expect(uploadAttachment('5', image)).rejects.toMatchObject({ name: 'AttachmentError', code: 'upload_failed', reason: 403 });
  });

  it('skips completion when the upload is no longer wanted once the bytes are stored', async () => {
    await expect(uploadAttachment('5', image, { stillWanted: () => false })).rejects.toMatchObject({ name: 'AbortError' });
    expect(vi.mocked(apiRequest)).toHaveBeenCalledTimes(1);
  });

  it('passes the abort itself on when the user cancels during the post', async () => {
    const controller = new AbortController();
    vi.stubGlobal(
      'fetch',
      vi.fn(async () => {
        controller.abort();
        throw new DOMException('aborted', 'AbortError');
      }),
    );
    await expect(uploadAttachment('5', image, { signal: controller.signal })).rejects.toMatchObject({ name: 'AbortError' });
  });

  it('reads a completion without an attachment as unavailable', async () => {
    vi.mocked(apiRequest).mockImplementation(async ({ path }) => (path.endsWith('/uploads') ? SLOT : {}));
    await expect(uploadAttachment('5', image)).rejects.toMatchObject({ code: 'unavailable' });
  });
});
