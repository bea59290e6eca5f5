// @vitest-environment node
import { describe, expect, it, vi } from 'vitest';
import {
  computeImageScale,
  prepareImageAttachment,
  sniffImageBytes,
  type AllowedImageType,
  type ImageCodec,
} from './imagePreparation';

const MIB = 1024 * 1024;
const bytes = (text: string, ...rest: number[]) => Uint8Array.from([...text].map((c) => c.charCodeAt(0)).concat(rest));
const SIGNATURES: Record<AllowedImageType | 'webpx', Uint8Array> = {
  'image/jpeg': Uint8Array.from([0xff, 0xd8, 0xff, 0xe0, 0, 16, 0x4a, 0x46, 0x49, 0x46, 0, 1, 1, 0, 0, 1]),
  'image/png': Uint8Array.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0, 0, 0, 13, 0x49, 0x48, 0x44, 0x52]),
  'image/gif': bytes('GIF89a', 1, 0, 1, 0, 0, 0, 0, 0, 0, 0),
  'image/webp': bytes('RIFF\u0000\u0000\u0000\u0000WEBPVP8 '),
  webpx: bytes('RIFF\u0000\u0000\u0000\u0000WEBPVP8X'),
};

describe('sniffing', () => {
  it.each([
    ['JPEG', SIGNATURES['image/jpeg'], 'image/jpeg'],
    ['PNG', SIGNATURES['image/png'], 'image/png'],
    ['GIF87a', bytes('GIF87a......'), 'image/gif'],
    ['WebP', SIGNATURES['image/webp'], 'image/webp'],
    ['BMP', bytes('BM..........'), undefined],
    ['text', bytes('hello, world!'), undefined],
    ['eleven bytes of a JPEG', SIGNATURES['image/jpeg'].subarray(0, 11), undefined],
  ])('%s', (_name, head, type) => {
    expect(sniffImageBytes(head)).toBe(type);
  });
});

describe('scale', () => {
  it.each([
    [5000, 3000, 0.8192],
    [4000, 4000, 1],
    [4096, 4096, 0.9765625],
    [640, 480, 1],
  ])('%i x %i', (width, height, scale) => {
    expect(computeImageScale(width, height)).toBeCloseTo(scale, 10);
  });
});

interface Picture {
  width: number;
  height: number;
}

/** Pictures as blobs of a signature and padding, their sizes remembered aside. */
function fakeCodec(options: { encodes?: (type: AllowedImageType) => AllowedImageType; compressedBytes?: (type: AllowedImageType) => number } = {}) {
  const sizes = new WeakMap<Blob, Picture>();
  const picture = (kind: keyof typeof SIGNATURES, size: Picture, byteCount: number, name = 'picture', type = '') => {
    const blob = new File([SIGNATURES[kind] as BlobPart, new Uint8Array(Math.max(0, byteCount - 16))], name, { type });
    sizes.set(blob, size);
    return blob;
  };
  const codec: ImageCodec = {
    decode: vi.fn(async (blob: Blob) => {
      const size = sizes.get(blob);
      if (!size) throw new Error('cannot decode');
      return size;
    }),
    redraw: vi.fn(async (_blob: Blob, size: Picture, scale: number, type: AllowedImageType) =>
      picture(options.encodes?.(type) ?? type, { width: Math.max(1, Math.round(size.width * scale)), height: Math.max(1, Math.round(size.height * scale)) }, 1000),
    ),
    compress: vi.fn(async (file: File, { fileType }: { fileType: AllowedImageType }) =>
      picture(fileType, (await codec.decode(file).catch(() => ({ width: 4096, height: 2304 }))) as Picture, options.compressedBytes?.(fileType) ?? 5 * MIB),
    ),
  };
  return { codec, picture };
}

describe('preparation', () => {
  it('takes the type from the bytes and uploads a picture within the limits as chosen', async () => {
    const { codec, picture } = fakeCodec();
    const jpegNamedPng = picture('image/jpeg', { width: 800, height: 600 }, 2000, 'photo.png', 'image/png');
    const prepared = await prepareImageAttachment(jpegNamedPng as File, codec);
    expect(prepared).toEqual({ blob: jpegNamedPng, contentType: 'image/jpeg', sizeBytes: 2000, width: 800, height: 600 });
    const square = picture('image/png', { width: 4000, height: 4000 }, 8 * MIB);
    expect((await prepareImageAttachment(square as File, codec)).blob).toBe(square);
    const webp = picture('image/webp', { width: 100, height: 100 }, 500);
    expect(await prepareImageAttachment(webp as File, codec)).toMatchObject({ blob: webp, contentType: 'image/webp' });
    expect(codec.redraw).not.toHaveBeenCalled();
  });

  it.each([
    ['a text file named .jpg', () => new File(['just text, no picture here'], 'a.jpg', { type: 'image/jpeg' }), 'unsupported_type'],
    ['eleven bytes', () => new File([SIGNATURES['image/jpeg'].subarray(0, 11) as BlobPart], 'a.jpg'), 'unsupported_type'],
    ['a GIF of 11 MiB', (p: ReturnType<typeof fakeCodec>['picture']) => p('image/gif', { width: 500, height: 500 }, 11 * MIB), 'too_large'],
    ['a GIF of 5000 x 100 px', (p: ReturnType<typeof fakeCodec>['picture']) => p('image/gif', { width: 5000, height: 100 }, 1000), 'too_large'],
    ['a picture the platform cannot decode', () => new File([SIGNATURES['image/png'] as BlobPart], 'broken.png'), 'decode_failed'],
  ])('refuses %s', async (_name, make, code) => {
    const { codec, picture } = fakeCodec();
    await expect(prepareImageAttachment(make(picture) as File, codec)).rejects.toMatchObject({ name: 'PrepareAttachmentError', code });
  });

  it('passes a GIF of 9 MiB unchanged and never re-encodes one', async () => {
    const { codec, picture } = fakeCodec();
    const gif = picture('image/gif', { width: 500, height: 500 }, 9 * MIB);
    expect(await prepareImageAttachment(gif as File, codec)).toMatchObject({ blob: gif, contentType: 'image/gif', width: 500, height: 500 });
    expect(codec.redraw).not.toHaveBeenCalled();
  });

  it('scales a large JPEG down and always redraws an extended WebP as PNG', async () => {
    const { codec, picture } = fakeCodec();
    expect(await prepareImageAttachment(picture('image/jpeg', { width: 5000, height: 3000 }, 3 * MIB) as File, codec)).toMatchObject({
      contentType: 'image/jpeg',
      width: 4096,
      height: 2458,
    });
    expect(await prepareImageAttachment(picture('webpx', { width: 64, height: 64 }, 900) as File, codec)).toMatchObject({
      contentType: 'image/png',
      width: 64,
      height: 64,
    });
  });

  it('labels what the engine really encoded when it fell back to PNG', async () => {
    const { codec, picture } = fakeCodec({ encodes: () => 'image/png' });
    const prepared = await prepareImageAttachment(picture('image/jpeg', { width: 8000, height: 1000 }, 2 * MIB) as File, codec);
    expect(prepared.contentType).toBe('image/png');
  });

  it('sends a PNG photo above 9 MiB that stays above it after compression as JPEG, and refuses what stays above 10 MiB', async () => {
    const stubborn = fakeCodec({ compressedBytes: (type) => (type === 'image/png' ? 9.5 * MIB : 4 * MIB) });
    const photo = stubborn.picture('image/png', { width: 4000, height: 3000 }, 9.5 * MIB);
    expect(await prepareImageAttachment(photo as File, stubborn.codec)).toMatchObject({ contentType: 'image/jpeg', sizeBytes: 4 * MIB });
    expect(stubborn.codec.compress).toHaveBeenNthCalledWith(1, expect.any(File), { maxSizeMB: 9, maxWidthOrHeight: 4096, fileType: 'image/png' });

    const hopeless = fakeCodec({ compressedBytes: () => 11 * MIB });
    await expect(prepareImageAttachment(hopeless.picture('image/png', { width: 4000, height: 3000 }, 9.5 * MIB) as File, hopeless.codec)).rejects.toMatchObject({
      code: 'too_large',
    });
  });
});
