import { ApiError, ApiErrorCode } from '../data';
import { i18n } from '../platform/i18n/i18n';

/** Codes of failed attachments; the image preparation's own codes are among them. Each has its text under `attachmentErrors`. */
const ATTACHMENT_ERROR_CODES = [
  'unsupported_type',
  'too_large',
  'dimensions_exceeded',
  'animation_limits_exceeded',
  'decode_failed',
  'rejected',
  'quota_exhausted',
  'unavailable',
  'upload_failed',
] as const;

export type AttachmentErrorCode = (typeof ATTACHMENT_ERROR_CODES)[number];

export class AttachmentError extends Error {
  readonly code: AttachmentErrorCode;
  /** What lies behind the code: the service's message, an HTTP status or the underlying failure. */
  readonly reason?: unknown;

  constructor(code: AttachmentErrorCode, reason?: unknown) {
    super(code);
    this.name = 'AttachmentError';
    this.code = code;
    this.reason = reason;
  }
}

const ERROR_INFO_TYPE = 'type.googleapis.com/google.rpc.ErrorInfo';
const MESSAGING_DOMAIN = 'vorn.messaging';

const CODE_OF_REASON: Readonly<Record<string, AttachmentErrorCode>> = {
  UNSUPPORTED_MEDIA_TYPE: 'unsupported_type',
  MEDIA_TOO_LARGE: 'too_large',
  DIMENSIONS_EXCEEDED: 'dimensions_exceeded',
  ANIMATION_LIMITS_EXCEEDED: 'animation_limits_exceeded',
  MALFORMED_MEDIA: 'decode_failed',
};

/** The reason of the first ErrorInfo detail of the messaging domain, if it names one. */
function errorInfoReason(details: readonly unknown[]): string | undefined {
  for (const detail of details) {
    if (detail === null || typeof detail !== 'object') continue;
    const record = detail as Record<string, unknown>;
    if (record['@type'] === ERROR_INFO_TYPE && record.domain === MESSAGING_DOMAIN && typeof record.reason === 'string') return record.reason;
  }
  return undefined;
}

/** The attachment error a refusal of the service stands for. */
export function toAttachmentError(code: number, message: string | undefined, details: readonly unknown[] = []): AttachmentError {
  switch (code) {
    case ApiErrorCode.RESOURCE_EXHAUSTED:
      return new AttachmentError('quota_exhausted', message);
    case ApiErrorCode.INVALID_ARGUMENT: {
      const reason = errorInfoReason(details);
      return new AttachmentError((reason !== undefined && CODE_OF_REASON[reason]) || 'rejected', message);
    }
    case ApiErrorCode.FAILED_PRECONDITION:
    case ApiErrorCode.PERMISSION_DENIED:
      return new AttachmentError('unavailable', message);
    default:
      return new AttachmentError('upload_failed', message);
  }
}

/**
 * A failure of an attachment API call as the caller sees it: a refusal with a code becomes an
 * `AttachmentError`; a failure without one (a network failure, say) passes unchanged.
 */
export function attachmentCallFailure(error: unknown): unknown {
  if (error instanceof ApiError && error.code !== undefined) return toAttachmentError(error.code, error.serverMessage ?? error.body, error.details ?? []);
  return error;
}

/** A 2xx reply that still carries an error's `code` or `message` is a refusal, too. */
export function refusalInReply(reply: unknown): AttachmentError | undefined {
  if (reply === null || typeof reply !== 'object') return undefined;
  const { code, message, details } = reply as Record<string, unknown>;
  if (code === undefined && message === undefined) return undefined;
  const number = typeof code === 'number' ? code : typeof code === 'string' && code.trim() !== '' ? Number(code) : NaN;
  const text = typeof message === 'string' ? message : undefined;
  if (!Number.isFinite(number)) return new AttachmentError('upload_failed', text);
  return toAttachmentError(number, text, Array.isArray(details) ? details : []);
}

/** The user's text for a failed attachment: the code's text, or the general upload text. */
export function attachmentErrorMessage(error: unknown): string {
  const code = error instanceof Error && (error.name === 'AttachmentError' || error.name === 'PrepareAttachmentError') ? (error as { code?: string }).code : undefined;
  const known = ATTACHMENT_ERROR_CODES.find((candidate) => candidate === code) ?? 'upload_failed';
  return i18n.t(`attachmentErrors.${known}`);
}
