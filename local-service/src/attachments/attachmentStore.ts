import { createHmac, randomBytes, timingSafeEqual } from 'node:crypto';
import type { Clock } from '../clock';
import type { AttachmentRecord, Community } from '../community/community';
import type { ImageType } from './imageProbe';

export const ACCEPTED_IMAGE_TYPES: readonly ImageType[] = ['image/jpeg', 'image/png', 'image/webp', 'image/gif'];
export const MAX_ATTACHMENT_BYTES = 10 * 1024 * 1024;
export const MAX_IMAGE_SIDE = 4096;
export const MAX_IMAGE_PIXELS = 16_000_000;
export const MAX_ANIMATION_FRAMES = 300;
/** Upload slots a user may open per quota window. */
export const UPLOAD_QUOTA = 30;
export const UPLOAD_QUOTA_WINDOW_MS = 60_000;
export const UPLOAD_SLOT_LIFESPAN_MS = 10 * 60_000;
export const DOWNLOAD_URL_LIFESPAN_MS = 5 * 60_000;

/** An upload the API promised: what may be posted to the object store, by whom and for which channel. */
export interface UploadSlot {
  attachmentId: string;
  userId: string;
  channelId: string;
  contentType: ImageType;
  sizeBytes: number;
  /** The form field that authorises the object-store post. */
  token: string;
  expiresAt: number;
  /** The bytes the object store took; kept aside until completion checks them. */
  uploaded?: Buffer;
  attachment?: AttachmentRecord;
  /** A message carries the attachment: it cannot be sent again. */
  used: boolean;
}

export const attachmentObjectKey = (attachmentId: string) => `attachments/${attachmentId}`;

/**
 * Upload slots and signed download addresses. Completed uploads go into the community's object
 * map, which is all the object store serves.
 */
export class AttachmentStore {
  private readonly slots = new Map<string, UploadSlot>();
  private readonly byIdempotencyKey = new Map<string, string>();
  private readonly recentSlots = new Map<string, number[]>();
  private readonly secret = randomBytes(32);
  // Far from message and seeded attachment ids.
  private nextId = 3_700_000_000_000_000_000n;

  constructor(
    private readonly clock: Clock,
    private readonly community: Community,
  ) {}

  clear(): void {
    this.slots.clear();
    this.byIdempotencyKey.clear();
    this.recentSlots.clear();
  }

  /** Whether the user has used up the slots of the current quota window; counts this one when not. */
  takeQuota(userId: string): boolean {
    const now = this.clock.now();
    const recent = (this.recentSlots.get(userId) ?? []).filter((at) => now - at < UPLOAD_QUOTA_WINDOW_MS);
    if (recent.length >= UPLOAD_QUOTA) return false;
    recent.push(now);
    this.recentSlots.set(userId, recent);
    return true;
  }

  /** The slot an earlier request with the same key opened, while it can still take an upload. */
  repeated(userId: string, idempotencyKey: string): UploadSlot | undefined {
    if (idempotencyKey === '') return undefined;
    const slot = this.slots.get(this.byIdempotencyKey.get(`${userId}:${idempotencyKey}`) ?? '');
    return slot && this.takesUpload(slot) ? slot : undefined;
  }

  open(userId: string, channelId: string, contentType: ImageType, sizeBytes: number, idempotencyKey: string): UploadSlot {
    this.nextId += 1n;
    const slot: UploadSlot = {
      attachmentId: String(this.nextId),
      userId,
      channelId,
      contentType,
      sizeBytes,
      token: randomBytes(24).toString('hex'),
      expiresAt: this.clock.now() + UPLOAD_SLOT_LIFESPAN_MS,
      used: false,
    };
    this.slots.set(slot.attachmentId, slot);
    if (idempotencyKey !== '') this.byIdempotencyKey.set(`${userId}:${idempotencyKey}`, slot.attachmentId);
    return slot;
  }

  /** Whether the object store may still take the slot's file. */
  takesUpload(slot: UploadSlot): boolean {
    return !slot.attachment && slot.expiresAt > this.clock.now();
  }

  slot(attachmentId: string): UploadSlot | undefined {
    return this.slots.get(attachmentId);
  }

  /** Stores the checked picture where the object store serves it. */
  complete(slot: UploadSlot, attachment: AttachmentRecord): void {
    this.community.objects.set(attachmentObjectKey(slot.attachmentId), { contentType: attachment.contentType, bytes: slot.uploaded ?? Buffer.alloc(0) });
    slot.uploaded = undefined;
    slot.attachment = attachment;
  }

  /** The completed attachment the user may put into a message of the channel, taken for it. */
  takeForMessage(userId: string, channelId: string, attachmentId: string): AttachmentRecord | undefined {
    const slot = this.slots.get(attachmentId);
    if (!slot?.attachment || slot.used || slot.userId !== userId || slot.channelId !== channelId) return undefined;
    slot.used = true;
    return slot.attachment;
  }

  /** A download address for the object, valid for a few minutes. */
  downloadUrl(origin: string, attachmentId: string): { url: string; expiresAt: number } {
    const expiresAt = this.clock.now() + DOWNLOAD_URL_LIFESPAN_MS;
    const signature = this.sign(attachmentId, expiresAt);
    return { url: `${origin}/objects/attachments/${attachmentId}?expires=${expiresAt}&signature=${signature}`, expiresAt };
  }

  /** Whether a download address's signature is right and it has not expired. */
  validDownload(attachmentId: string, expires: string, signature: string): boolean {
    const expiresAt = Number(expires);
    if (!Number.isSafeInteger(expiresAt) || expiresAt <= this.clock.now()) return false;
    const expected = Buffer.from(this.sign(attachmentId, expiresAt));
    const given = Buffer.from(signature);
    return given.length === expected.length && timingSafeEqual(given, expected);
  }

  private sign(attachmentId: string, expiresAt: number): string {
    return createHmac('sha256', this.secret).update(`${attachmentId}:${expiresAt}`).digest('hex');
  }
}
