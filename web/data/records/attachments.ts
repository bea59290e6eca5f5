import { flag, int32, int64, list, nested, recordCodec, text, textMap, type RecordOf } from './codec';
import { User } from './users';

const attachmentFields = {
  id: int64(),
  /** A media type. */
  contentType: text(),
  sizeBytes: int64(),
  width: int32(),
  height: int32(),
  animated: flag(),
};
export type Attachment = RecordOf<typeof attachmentFields>;
export const Attachment = recordCodec('Attachment', attachmentFields);

const createAttachmentUploadResponseFields = {
  attachmentId: int64(),
  /** Where the file is posted. */
  uploadUrl: text(),
  /** Form fields sent along with the file. */
  uploadFormFields: textMap(),
  expiresAt: int64(),
};
export type CreateAttachmentUploadResponse = RecordOf<typeof createAttachmentUploadResponseFields>;
export const CreateAttachmentUploadResponse = recordCodec('CreateAttachmentUploadResponse', createAttachmentUploadResponseFields);

const completeAttachmentUploadResponseFields = { attachment: nested(Attachment) };
export type CompleteAttachmentUploadResponse = RecordOf<typeof completeAttachmentUploadResponseFields>;
export const CompleteAttachmentUploadResponse = recordCodec(
  'CompleteAttachmentUploadResponse',
  completeAttachmentUploadResponseFields,
);

const attachmentDownloadUrlResponseFields = { url: text(), expiresAt: int64() };
export type AttachmentDownloadUrlResponse = RecordOf<typeof attachmentDownloadUrlResponseFields>;
export const AttachmentDownloadUrlResponse = recordCodec('AttachmentDownloadUrlResponse', attachmentDownloadUrlResponseFields);

const channelAttachmentItemFields = {
  attachment: nested(Attachment),
  messageId: int64(),
  author: nested(User),
  createdAt: int64(),
  downloadUrl: text(),
  expiresAt: int64(),
};
/** One item of a channel's media gallery. */
export type ChannelAttachmentItem = RecordOf<typeof channelAttachmentItemFields>;
export const ChannelAttachmentItem = recordCodec('ChannelAttachmentItem', channelAttachmentItemFields);

const listChannelAttachmentsResponseFields = { items: list(ChannelAttachmentItem), hasMore: flag() };
export type ListChannelAttachmentsResponse = RecordOf<typeof listChannelAttachmentsResponseFields>;
export const ListChannelAttachmentsResponse = recordCodec('ListChannelAttachmentsResponse', listChannelAttachmentsResponseFields);
