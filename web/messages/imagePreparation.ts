import imageCompression from 'browser-image-compression';

export const ALLOWED_IMAGE_TYPES = ['image/jpeg', 'image/png', 'image/webp', 'image/gif'] as const;
export type AllowedImageType = (typeof ALLOWED_IMAGE_TYPES)[number];

export const MAX_ATTACHMENT_BYTES = 10 * 1024 * 1024;
export const COMPRESS_THRESHOLD_BYTES = 9 * 1024 * 1024;
export const MAX_IMAGE_SIDE = 4096;
export const MAX_IMAGE_PIXELS = 16_000_000;
const ENCODE_QUALITY = 0.92;
const SNIFF_BYTES = 16;

export type PrepareAttachmentErrorCode = 'unsupported_type' | 'too_large' | 'decode_failed';

export class PrepareAttachmentError extends Error {
  readonly code: PrepareAttachmentErrorCode;

  constructor(code: PrepareAttachmentErrorCode) {
    super(code);
    this.name = 'PrepareAttachmentError';
    this.code = code;
  }
}

export interface PreparedImage {
  blob: Blob;
  contentType: AllowedImageType;
  sizeBytes: number;
  width: number;
  height: number;
}

const ascii = (bytes: Uint8Array, from: number, to: number) => String.fromCharCode(...bytes.subarray(from, to));
const PNG_SIGNATURE = [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a];

async function headOf(blob: Blob): Promise<Uint8Array> {
  return new Uint8Array(await blob.slice(0, SNIFF_BYTES).arrayBuffer());
}

/** The picture format by the first bytes, never by name or declared type. */
export function sniffImageBytes(bytes: Uint8Array): AllowedImageType | undefined {
  if (bytes.length < 12) return undefined;
  const six = ascii(bytes, 0, 6);
  if (six === 'GIF87a' || six === 'GIF89a') return 'image/gif';
  if (bytes[0] === 0xff && bytes[1] === 0xd8 && bytes[2] === 0xff) return 'image/jpeg';
  if (PNG_SIGNATURE.every((byte, i) => bytes[i] === byte)) return 'image/png';
  if (ascii(bytes, 0, 4) === 'RIFF' && ascii(bytes, 8, 12) === 'WEBP') return 'image/webp';
  return undefined;
}

export async function sniffImageType(file: Blob): Promise<AllowedImageType | undefined> {
  return sniffImageBytes(await headOf(file));
}

/** A WebP with the extended header (animation, transparency or metadata). */
export function isExtendedWebp(bytes: Uint8Array): boolean {
  return bytes.length >= 16 && ascii(bytes, 12, 16) === 'VP8X';
}

/** How much a picture must shrink to keep within the side and pixel limits; 1 when it fits. */
export function computeImageScale(width: number, height: number): number {
  return Math.min(1, MAX_IMAGE_SIDE / Math.max(width, height), Math.sqrt(MAX_IMAGE_PIXELS / (width * height)));
}

/** The platform's picture work, apart so that the preparation's decisions can be tested alone. */
export interface ImageCodec {
  /** Natural size; fails when the bytes cannot be decoded. */
  decode(blob: Blob): Promise<{ width: number; height: number }>;
  /** Redrawn at the scale and encoded as the type (the engine may choose another type). */
  redraw(blob: Blob, size: { width: number; height: number }, scale: number, type: AllowedImageType): Promise<Blob>;
  compress(file: File, options: { maxSizeMB: number; maxWidthOrHeight: number; fileType: AllowedImageType }): Promise<Blob>;
}

export interface CompressOptions {
  maxSizeMB?: number;
  maxWidthOrHeight?: number;
  fileType?: string;
}

/** General image compression, off the interface thread. */
export function compressImage(file: File, { maxSizeMB = 2, maxWidthOrHeight, fileType }: CompressOptions = {}): Promise<File> {
  return imageCompression(file, { maxSizeMB, maxWidthOrHeight, fileType, useWebWorker: true });
}

function decodeInBrowser(blob: Blob): Promise<{ width: number; height: number }> {
  return new Promise((resolve, reject) => {
    const url = URL.createObjectURL(blob);
    const image = new Image();
    image.onload = () => {
      URL.revokeObjectURL(url);
      resolve({ width: image.naturalWidth, height: image.naturalHeight });
    };
    image.onerror = () => {
      URL.revokeObjectURL(url);
      reject(new PrepareAttachmentError('decode_failed'));
    };
    image.src = url;
  });
}

async function redrawInBrowser(blob: Blob, size: { width: number; height: number }, scale: number, type: AllowedImageType): Promise<Blob> {
  const url = URL.createObjectURL(blob);
  try {
    const image = new Image();
    await new Promise<void>((resolve, reject) => {
      image.onload = () => resolve();
      image.onerror = () => reject(new PrepareAttachmentError('decode_failed'));
      image.src = url;
    });
    const canvas = document.createElement('canvas');
    canvas.width = Math.max(1, Math.round(size.width * scale));
    canvas.height = Math.max(1, Math.round(size.height * scale));
    const context = canvas.getContext('2d');
    if (!context) throw new PrepareAttachmentError('decode_failed');
    context.imageSmoothingEnabled = true;
    context.imageSmoothingQuality = 'high';
    context.drawImage(image, 0, 0, canvas.width, canvas.height);
    const encoded = await new Promise<Blob | null>((resolve) => canvas.toBlob(resolve, type, ENCODE_QUALITY));
    if (!encoded || encoded.size === 0) throw new PrepareAttachmentError('decode_failed');
    return encoded;
  } finally {
    URL.revokeObjectURL(url);
  }
}

export const browserImageCodec: ImageCodec = {
  decode: decodeInBrowser,
  redraw: redrawInBrowser,
  compress: (file, options) => compressImage(file, options),
};

async function decoded(codec: ImageCodec, blob: Blob) {
  try {
    return await codec.decode(blob);
  } catch {
    throw new PrepareAttachmentError('decode_failed');
  }
}

/**
 * The type of bytes an encoder produced. An engine that cannot encode the asked type falls back
 * (to PNG, usually) without saying so, and the upload must name what was really encoded.
 */
async function encodedType(blob: Blob): Promise<AllowedImageType> {
  const type = await sniffImageType(blob);
  if (!type) throw new PrepareAttachmentError('decode_failed');
  return type;
}

/** Checks, and where needed scales, converts or recompresses, a picture before it is uploaded. */
export async function prepareImageAttachment(file: File, codec: ImageCodec = browserImageCodec): Promise<PreparedImage> {
  const head = await headOf(file);
  const sniffed = sniffImageBytes(head);
  if (!sniffed) throw new PrepareAttachmentError('unsupported_type');

  if (sniffed === 'image/gif') {
    if (file.size > MAX_ATTACHMENT_BYTES) throw new PrepareAttachmentError('too_large');
    const { width, height } = await decoded(codec, file);
    if (computeImageScale(width, height) < 1) throw new PrepareAttachmentError('too_large');
    return { blob: file, contentType: 'image/gif', sizeBytes: file.size, width, height };
  }

  let type: AllowedImageType = sniffed === 'image/webp' && isExtendedWebp(head) ? 'image/png' : sniffed;
  let blob: Blob = file;
  let size = await decoded(codec, file);
  const scale = computeImageScale(size.width, size.height);
  if (scale < 1 || type !== sniffed) {
    blob = await codec.redraw(file, size, scale, type);
    type = await encodedType(blob);
    size = await decoded(codec, blob);
  }

  if (blob.size > COMPRESS_THRESHOLD_BYTES) {
    const wrapped = new File([blob], file.name, { type });
    const options = { maxSizeMB: COMPRESS_THRESHOLD_BYTES / (1024 * 1024), maxWidthOrHeight: MAX_IMAGE_SIDE };
    let compressed = await codec.compress(wrapped, { ...options, fileType: type });
    if (compressed.size > COMPRESS_THRESHOLD_BYTES && type !== 'image/jpeg') {
      compressed = await codec.compress(wrapped, { ...options, fileType: 'image/jpeg' });
    }
    blob = compressed;
    type = await encodedType(blob);
    size = await decoded(codec, blob);
  }

  if (blob.size > MAX_ATTACHMENT_BYTES) throw new PrepareAttachmentError('too_large');
  return { blob, contentType: type, sizeBytes: blob.size, width: size.width, height: size.height };
}
