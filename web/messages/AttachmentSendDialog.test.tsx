import { act, cleanup, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { Attachment } from '../data';
import { AttachmentError } from './attachmentErrors';
import { AttachmentSendDialog } from './AttachmentSendDialog';

vi.mock('./imagePreparation', async (original) => ({
  ...(await original<typeof import('./imagePreparation')>()),
  prepareImageAttachment: vi.fn(async (file: File) => ({ blob: file, contentType: 'image/png', sizeBytes: file.size, width: 4, height: 4 })),
}));
vi.mock('./attachmentApi', () => ({ uploadAttachment: vi.fn() }));

const { uploadAttachment } = await import('./attachmentApi');
const upload = vi.mocked(uploadAttachment);
const ATTACHMENT = { id: '77', contentType: 'image/png', sizeBytes: '4', width: 4, height: 4, animated: false } as unknown as Attachment;

function openDialog() {
  const onSend = vi.fn(async () => undefined);
  const onCancel = vi.fn();
  render(<AttachmentSendDialog file={new File(['png'], 'a.png', { type: 'image/png' })} channelId="5" serverId="1" onCancel={onCancel} onSend={onSend} />);
  return { onSend, onCancel };
}

beforeEach(() => {
  URL.createObjectURL ??= () => 'blob:preview';
  URL.revokeObjectURL ??= () => undefined;
  upload.mockReset();
});
afterEach(cleanup);

describe('the picture dialog', () => {
  it('sends the caption with the uploaded attachment', async () => {
    upload.mockResolvedValue(ATTACHMENT);
    const { onSend } = openDialog();
    await act(async () => fireEvent.click(screen.getByRole('button', { name: 'Отправить' })));
    expect(onSend).toHaveBeenCalledWith('', ATTACHMENT, { userIds: [], everyone: false });
  });

  it('sends nothing when cancelled while the upload was under way', async () => {
    let finish!: (attachment: Attachment) => void;
    upload.mockImplementation(() => new Promise((done) => (finish = done)));
    const { onSend, onCancel } = openDialog();
    await act(async () => fireEvent.click(screen.getByRole('button', { name: 'Отправить' })));
    const { signal } = upload.mock.calls[0][2]!;
    fireEvent.click(screen.getByRole('button', { name: 'Отменить' }));
    expect(onCancel).toHaveBeenCalled();
    expect(signal!.aborted).toBe(true);
    await act(async () => finish(ATTACHMENT));
    expect(onSend).not.toHaveBeenCalled();
  });

  it('keeps one upload key across attempts, a new one after "unavailable", and shows each failure', async () => {
    upload.mockRejectedValueOnce(new AttachmentError('quota_exhausted')).mockRejectedValueOnce(new AttachmentError('unavailable')).mockResolvedValue(ATTACHMENT);
    openDialog();
    const send = () => act(async () => fireEvent.click(screen.getByRole('button', { name: 'Отправить' })));
    await send();
    expect(screen.getByRole('alert').textContent).toBe('Слишком много загрузок. Попробуйте через несколько минут');
    await send();
    expect(screen.getByRole('alert').textContent).toBe('Не удалось обработать изображение');
    await send();
    const keys = upload.mock.calls.map((call) => call[2]!.idempotencyKey);
    expect(keys[1]).toBe(keys[0]);
    expect(keys[2]).not.toBe(keys[1]);
  });
});
