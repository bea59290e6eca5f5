// Reads what the service checks of an uploaded picture from its bytes alone: the format,
// the pixel size and the number of frames. Nothing is decoded beyond the headers.

export type ImageType = 'image/jpeg' | 'image/png' | 'image/webp' | 'image/gif';

export interface ImageFacts {
  type: ImageType;
  width: number;
  height: number;
  frames: number;
}

const PNG_SIGNATURE = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);

const ascii = (bytes: Buffer, at: number, length: number) => bytes.toString('latin1', at, at + length);

/** The format by the first bytes, or undefined. */
export function imageTypeOf(bytes: Buffer): ImageType | undefined {
  if (bytes.length < 12) return undefined;
  if (ascii(bytes, 0, 6) === 'GIF87a' || ascii(bytes, 0, 6) === 'GIF89a') return 'image/gif';
  if (bytes[0] === 0xff && bytes[1] === 0xd8 && bytes[2] === 0xff) return 'image/jpeg';
  if (bytes.subarray(0, 8).equals(PNG_SIGNATURE)) return 'image/png';
  if (ascii(bytes, 0, 4) === 'RIFF' && ascii(bytes, 8, 4) === 'WEBP') return 'image/webp';
  return undefined;
}

function pngFacts(bytes: Buffer): ImageFacts | undefined {
  if (bytes.length < 33 || ascii(bytes, 12, 4) !== 'IHDR') return undefined;
  let frames = 1;
  // An animated PNG names its frame count in an acTL chunk before the image data.
  for (let at = 8; at + 8 <= bytes.length; ) {
    const length = bytes.readUInt32BE(at);
    const kind = ascii(bytes, at + 4, 4);
    if (kind === 'acTL' && at + 12 <= bytes.length) frames = Math.max(1, bytes.readUInt32BE(at + 8));
    if (kind === 'IDAT' || kind === 'IEND') break;
    at += 12 + length;
  }
  return { type: 'image/png', width: bytes.readUInt32BE(16), height: bytes.readUInt32BE(20), frames };
}

function jpegFacts(bytes: Buffer): ImageFacts | undefined {
  for (let at = 2; at + 9 < bytes.length; ) {
    if (bytes[at] !== 0xff) return undefined;
    const marker = bytes[at + 1];
    if (marker === 0xff) {
      at += 1;
      continue;
    }
    const isFrameHeader = marker >= 0xc0 && marker <= 0xcf && marker !== 0xc4 && marker !== 0xc8 && marker !== 0xcc;
    if (isFrameHeader) return { type: 'image/jpeg', height: bytes.readUInt16BE(at + 5), width: bytes.readUInt16BE(at + 7), frames: 1 };
    at += 2 + bytes.readUInt16BE(at + 2);
  }
  return undefined;
}

function gifFacts(bytes: Buffer): ImageFacts | undefined {
  if (bytes.length < 13) return undefined;
  const width = bytes.readUInt16LE(6);
  const height = bytes.readUInt16LE(8);
  const flags = bytes[10];
  let at = 13 + (flags & 0x80 ? 3 * 2 ** ((flags & 0x07) + 1) : 0);
  let frames = 0;
  const skipSubBlocks = () => {
    while (at < bytes.length && bytes[at] !== 0) at += bytes[at] + 1;
    at += 1;
  };
  while (at < bytes.length) {
    const block = bytes[at];
    if (block === 0x3b) return frames > 0 ? { type: 'image/gif', width, height, frames } : undefined;
    if (block === 0x21) {
      at += 2;
      skipSubBlocks();
    } else if (block === 0x2c) {
      if (at + 10 > bytes.length) return undefined;
      const imageFlags = bytes[at + 9];
      at += 10 + (imageFlags & 0x80 ? 3 * 2 ** ((imageFlags & 0x07) + 1) : 0);
      at += 1; // minimum code size
      skipSubBlocks();
      frames += 1;
    } else {
      return undefined;
    }
  }
  return undefined;
}

function webpFacts(bytes: Buffer): ImageFacts | undefined {
  if (bytes.length < 30) return undefined;
  const chunk = ascii(bytes, 12, 4);
  if (chunk === 'VP8X') {
    const width = 1 + bytes.readUIntLE(24, 3);
    const height = 1 + bytes.readUIntLE(27, 3);
    let frames = 0;
    for (let at = 12; at + 8 <= bytes.length; ) {
      if (ascii(bytes, at, 4) === 'ANMF') frames += 1;
      at += 8 + bytes.readUInt32LE(at + 4) + (bytes.readUInt32LE(at + 4) % 2);
    }
    return { type: 'image/webp', width, height, frames: Math.max(1, frames) };
  }
  if (chunk === 'VP8 ' && bytes[23] === 0x9d && bytes[24] === 0x01 && bytes[25] === 0x2a) {
    return { type: 'image/webp', width: bytes.readUInt16LE(26) & 0x3fff, height: bytes.readUInt16LE(28) & 0x3fff, frames: 1 };
  }
  if (chunk === 'VP8L' && bytes[20] === 0x2f) {
    const bits = bytes.readUInt32LE(21);
    return { type: 'image/webp', width: (bits & 0x3fff) + 1, height: ((bits >> 14) & 0x3fff) + 1, frames: 1 };
  }
  return undefined;
}

/** The picture's facts, or undefined when its bytes are not a readable picture of an accepted format. */
export function probeImage(bytes: Buffer): ImageFacts | undefined {
  const type = imageTypeOf(bytes);
  const facts =
    type === 'image/png' ? pngFacts(bytes) : type === 'image/jpeg' ? jpegFacts(bytes) : type === 'image/gif' ? gifFacts(bytes) : type === 'image/webp' ? webpFacts(bytes) : undefined;
  return facts && facts.width > 0 && facts.height > 0 ? facts : undefined;
}
