import { timingSafeEqual } from 'node:crypto';
import { compareIds, type AttachmentRecord, type Community } from '../community/community';
import { apiError, GrpcCode } from '../api/apiErrors';
import { readableChannel } from '../api/messagingRoutes';
import type { PathRoutes } from '../api/pathRoutes';
import { attachmentJson } from '../api/recordJson';
import { BadRequest, invalidArgument, isDecimalId, jsonObjectBody, notFound } from '../api/requestValues';
import { withUser, type SessionContext } from '../api/signedInUser';
import { emptyReply, jsonReply, type Reply } from '../http/reply';
import type { ServiceRequest } from '../http/request';
import {
  ACCEPTED_IMAGE_TYPES,
  attachmentObjectKey,
  MAX_ANIMATION_FRAMES,
  MAX_ATTACHMENT_BYTES,
  MAX_IMAGE_PIXELS,
  MAX_IMAGE_SIDE,
  type AttachmentStore,
} from './attachmentStore';
import { imageTypeOf, probeImage, type ImageType } from './imageProbe';
import { parseMultipartForm } from './multipartForm';

export interface AttachmentContext extends SessionContext {
  community: Community;
  attachments: AttachmentStore;
}

/** The web view's origin: the only one whose scripts may post to or read from the object store. */
const APP_ORIGIN = 'app://localhost';
const OBJECT_UPLOAD_PATH = '/objects/attachments';

type MediaReason = 'UNSUPPORTED_MEDIA_TYPE' | 'MEDIA_TOO_LARGE' | 'DIMENSIONS_EXCEEDED' | 'ANIMATION_LIMITS_EXCEEDED' | 'MALFORMED_MEDIA';

/** INVALID_ARGUMENT with the machine-readable reason the clients map to their texts. */
function mediaRefused(reason: MediaReason, message: string): Reply {
  return apiError(400, GrpcCode.INVALID_ARGUMENT, message, {
    details: [{ '@type': 'type.googleapis.com/google.rpc.ErrorInfo', reason, domain: 'vorn.messaging', metadata: {} }],
  });
}

function corsHeaders(req: ServiceRequest): Array<[string, string]> {
  return req.headers.origin === APP_ORIGIN ? [['Access-Control-Allow-Origin', APP_ORIGIN], ['Vary', 'Origin']] : [['Vary', 'Origin']];
}

const withCors = (req: ServiceRequest, reply: Reply): Reply => ({ ...reply, headers: [...reply.headers, ...corsHeaders(req)] });

function sizeField(value: unknown): number {
  const text = typeof value === 'number' ? String(value) : value;
  if (typeof text !== 'string' || !/^\d{1,16}$/.test(text) || Number(text) === 0) throw new BadRequest('size_bytes must be a positive whole number');
  return Number(text);
}

const sameText = (a: string, b: string) => a.length === b.length && timingSafeEqual(Buffer.from(a), Buffer.from(b));

const originOf = (req: ServiceRequest) => `http://${req.headers.host ?? '127.0.0.1'}`;

/**
 * Picture attachments in three steps: an upload slot from the API, a multipart post to the object
 * store (served here, beside the API), and completion, which checks the picture itself. Downloads
 * go through short-lived signed addresses.
 */
export function addAttachmentRoutes(routes: PathRoutes, ctx: AttachmentContext): void {
  const { community, attachments } = ctx;

  routes.add(
    'POST',
    '/api/v1/channels/{channelId}/attachments/uploads',
    withUser(ctx, (user, req, { channelId }) => {
      const channel = readableChannel(community, channelId, user.id);
      if ('status' in channel) return channel;
      const body = jsonObjectBody(req);
      const contentType = body.content_type;
      const sizeBytes = sizeField(body.size_bytes);
      const idempotencyKey = typeof body.idempotency_key === 'string' ? body.idempotency_key : '';
      if (typeof contentType !== 'string' || !ACCEPTED_IMAGE_TYPES.includes(contentType as ImageType)) {
        return mediaRefused('UNSUPPORTED_MEDIA_TYPE', 'content_type must be image/jpeg, image/png, image/webp or image/gif');
      }
      if (sizeBytes > MAX_ATTACHMENT_BYTES) return mediaRefused('MEDIA_TOO_LARGE', 'an attachment may hold at most 10 MiB');
      const slot =
        attachments.repeated(user.id, idempotencyKey) ??
        (attachments.takeQuota(user.id) ? attachments.open(user.id, channel.id, contentType as ImageType, sizeBytes, idempotencyKey) : undefined);
      if (!slot) return apiError(429, GrpcCode.RESOURCE_EXHAUSTED, 'too many uploads, try again in a few minutes');
      return jsonReply(200, {
        attachment_id: slot.attachmentId,
        upload_url: originOf(req) + OBJECT_UPLOAD_PATH,
        upload_form_fields: { key: slot.attachmentId, token: slot.token },
        expires_at: String(slot.expiresAt),
      });
    }),
  );

  routes.add(
    'POST',
    '/api/v1/channels/{channelId}/attachments/{attachmentId}/complete',
    withUser(ctx, (user, _req, { channelId, attachmentId }) => {
      const channel = readableChannel(community, channelId, user.id);
      if ('status' in channel) return channel;
      const slot = attachments.slot(attachmentId);
      if (!slot || slot.userId !== user.id || slot.channelId !== channel.id) return notFound('attachment not found');
      if (slot.attachment) return jsonReply(200, { attachment: attachmentJson(slot.attachment) });
      if (!slot.uploaded) return apiError(400, GrpcCode.FAILED_PRECONDITION, 'nothing was uploaded for this attachment');
      const facts = probeImage(slot.uploaded);
      if (!facts) return mediaRefused('MALFORMED_MEDIA', 'the upload is not a readable picture');
      if (facts.type !== slot.contentType) return mediaRefused('UNSUPPORTED_MEDIA_TYPE', `the upload is ${facts.type}, not ${slot.contentType}`);
      if (Math.max(facts.width, facts.height) > MAX_IMAGE_SIDE || facts.width * facts.height > MAX_IMAGE_PIXELS) {
        return mediaRefused('DIMENSIONS_EXCEEDED', 'a picture may be at most 4096 px on a side and 16 million pixels');
      }
      if (facts.frames > MAX_ANIMATION_FRAMES) return mediaRefused('ANIMATION_LIMITS_EXCEEDED', 'an animation may have at most 300 frames');
      const attachment: AttachmentRecord = {
        id: slot.attachmentId,
        contentType: facts.type,
        sizeBytes: slot.uploaded.length,
        width: facts.width,
        height: facts.height,
        animated: facts.frames > 1,
      };
      attachments.complete(slot, attachment);
      return jsonReply(200, { attachment: attachmentJson(attachment) });
    }),
  );

  routes.add(
    'POST',
    '/api/v1/channels/{channelId}/messages/{messageId}/attachments/{attachmentId}/download-url',
    withUser(ctx, (user, req, { channelId, messageId, attachmentId }) => {
      const channel = readableChannel(community, channelId, user.id);
      if ('status' in channel) return channel;
      if (!isDecimalId(messageId) || !isDecimalId(attachmentId)) return invalidArgument('ids must be decimal ids');
      const message = community.findMessage(channel.id, messageId);
      if (!message?.attachment || compareIds(message.attachment.id, attachmentId) !== 0) return notFound('attachment not found');
      const { url, expiresAt } = attachments.downloadUrl(originOf(req), message.attachment.id);
      return jsonReply(200, { url, expires_at: String(expiresAt) });
    }),
  );

  // The object store: plain web-view requests, no API credentials, answered with CORS for the app.
  const preflight = (req: ServiceRequest) =>
    withCors(req, {
      ...emptyReply(),
      headers: [
        ['Access-Control-Allow-Methods', 'GET, POST'],
        ['Access-Control-Allow-Headers', 'Content-Type'],
        ['Access-Control-Max-Age', '600'],
      ],
    });
  routes.add('OPTIONS', OBJECT_UPLOAD_PATH, preflight);
  routes.add('OPTIONS', `${OBJECT_UPLOAD_PATH}/{attachmentId}`, preflight);

  routes.add('POST', OBJECT_UPLOAD_PATH, (req) => {
    const refuse = (status: number, text: string) => withCors(req, { status, headers: [['Content-Type', 'text/plain; charset=utf-8']], body: Buffer.from(text) });
    const parts = parseMultipartForm(req.headers['content-type'], req.body);
    if (!parts) return refuse(400, 'expected a multipart/form-data body');
    const field = (name: string) => parts.find((part) => part.name === name && part.filename === undefined)?.data.toString('utf8') ?? '';
    const file = parts.find((part) => part.name === 'file');
    const slot = attachments.slot(field('key'));
    if (!slot || !attachments.takesUpload(slot) || !sameText(field('token'), slot.token)) return refuse(403, 'no open upload for this key');
    if (!file) return refuse(400, 'the form has no file');
    if (file.data.length > slot.sizeBytes) return refuse(413, 'the file is larger than the upload declared');
    if (imageTypeOf(file.data) !== slot.contentType) return refuse(415, 'the file is not of the type the upload declared');
    slot.uploaded = Buffer.from(file.data);
    return withCors(req, emptyReply());
  });

  routes.add('GET', `${OBJECT_UPLOAD_PATH}/{attachmentId}`, (req, { attachmentId }) => {
    const valid = attachments.validDownload(attachmentId, req.query.get('expires') ?? '', req.query.get('signature') ?? '');
    const object = valid ? community.objects.get(attachmentObjectKey(attachmentId)) : undefined;
    if (!object) return withCors(req, { status: valid ? 404 : 403, headers: [], body: Buffer.alloc(0) });
    return withCors(req, {
      status: 200,
      headers: [
        ['Content-Type', object.contentType],
        ['Cache-Control', 'private, max-age=300'],
      ],
      body: object.bytes,
    });
  });
}
