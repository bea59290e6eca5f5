import {
  apiRequest,
  AttachmentDownloadUrlResponse,
  CompleteAttachmentUploadResponse,
  CreateAttachmentUploadResponse,
  randomId,
  type Attachment,
} from '../data';
import { AttachmentError, attachmentCallFailure, refusalInReply } from './attachmentErrors';
import type { PreparedImage } from './imagePreparation';

const channelPath = (channelId: string) => `/api/v1/channels/${encodeURIComponent(channelId)}`;

/** A POST of an attachment call: refusals, thrown or inside a 2xx reply, become attachment errors. */
async function attachmentCall(path: string, body: Record<string, string>): Promise<unknown> {
  let reply: unknown;
  try {
    reply = await apiRequest({ method: 'POST', path, body: JSON.stringify(body) });
  } catch (error) {
    throw attachmentCallFailure(error);
  }
  const refusal = refusalInReply(reply);
  if (refusal) throw refusal;
  return reply;
}

export async function createAttachmentUpload(channelId: string, contentType: string, sizeBytes: number, idempotencyKey: string) {
  const reply = await attachmentCall(`${channelPath(channelId)}/attachments/uploads`, {
    channel_id: channelId,
    content_type: contentType,
    size_bytes: String(sizeBytes),
    idempotency_key: idempotencyKey,
  });
  return CreateAttachmentUploadResponse.fromJSON(reply);
}

export async function completeAttachmentUpload(channelId: string, attachmentId: string): Promise<Attachment> {
  const reply = await attachmentCall(`${channelPath(channelId)}/attachments/${encodeURIComponent(attachmentId)}/complete`, {
    channel_id: channelId,
    attachment_id: attachmentId,
  });
  const { attachment } = CompleteAttachmentUploadResponse.fromJSON(reply);
  if (!attachment) throw new AttachmentError('unavailable', 'the completion named no attachment');
  return attachment;
}

export async function getAttachmentDownloadUrl(channelId: string, messageId: string, attachmentId: string) {
  const path = `${channelPath(channelId)}/messages/${encodeURIComponent(messageId)}/attachments/${encodeURIComponent(attachmentId)}/download-url`;
  return AttachmentDownloadUrlResponse.fromJSON(await attachmentCall(path, { channel_id: channelId, message_id: messageId, attachment_id: attachmentId }));
}

export interface UploadOptions {
  signal?: AbortSignal;
  idempotencyKey?: string;
  /**
   * Asked after the bytes reached the object store: false skips completion (the dialog was
   * cancelled meanwhile), and the upload fails as aborted.
   */
  stillWanted?: () => boolean;
}

function abortFailure(signal: AbortSignal | undefined): unknown {
  return signal?.reason ?? new DOMException('The upload was cancelled', 'AbortError');
}

/** Upload slot, multipart post to the object store (fields in the reply's order, the file last), completion. */
export async function uploadAttachment(channelId: string, image: PreparedImage, { signal, idempotencyKey, stillWanted }: UploadOptions = {}): Promise<Attachment> {
  const slot = await createAttachmentUpload(channelId, image.contentType, image.sizeBytes, idempotencyKey ?? randomId());
  const form = new FormData();
  for (const [name, value] of Object.entries(slot.uploadFormFields)) form.append(name, value);
  form.append('file', image.blob);
  let response: Response;
  try {
    response = await fetch(slot.uploadUrl, { method: 'POST', body: form, signal });
  } catch (error) {
    if (signal?.aborted || error instanceof AttachmentError) throw error;
    throw new AttachmentError('upload_failed', error);
  }
  if (!response.ok) throw new AttachmentError('upload_failed', response.status);
  if (signal?.aborted || (stillWanted && !stillWanted())) throw abortFailure(signal);
  return completeAttachmentUpload(channelId, slot.attachmentId);
}
