import { beforeEach, describe, expect, it, vi } from 'vitest';
import { cropOutputSize } from './cropOutputSize';
import { filterIconCatalog, ICON_CATALOG, ICON_COLORS, defaultIconColor } from './iconCatalog';
import { compressImage, readFileAsDataUrl } from './imageFiles';

const compression = vi.hoisted(() => vi.fn(async (file: File, _options: Record<string, unknown>) => file));
// The library's file sets this global when it runs; here it has run already.
(globalThis as { imageCompression?: unknown }).imageCompression = compression;

describe('cropOutputSize', () => {
  it.each([
    [{ width: 1000, height: 500 }, 512, { width: 512, height: 256 }],
    [{ width: 300, height: 200 }, 512, { width: 300, height: 200 }],
    [{ width: 0.4, height: 200 }, 512, { width: 1, height: 200 }],
    [{ width: 3840, height: 2160 }, 1920, { width: 1920, height: 1080 }],
    [{ width: 2000, height: 1125 }, 1920, { width: 1920, height: 1080 }],
  ])('%j at %i', (area, outputSize, expected) => {
    expect(cropOutputSize(area, outputSize)).toEqual(expected);
  });
});

describe('icon catalogue', () => {
  it('offers the 40 general and 16 game pictures and eight colours', () => {
    expect(ICON_CATALOG.map((category) => [category.id, category.ids.length])).toEqual([
      ['default', 40],
      ['gaming', 16],
    ]);
    expect(ICON_COLORS).toHaveLength(8);
    expect(defaultIconColor).toBe('#F95E1F');
  });

  it.each([
    ['game', [['gaming', 16]]],
    ['  GAMEC  ', [['gaming', 2]]],
    ['', [['default', 40], ['gaming', 16]]],
    ['zzz', []],
  ])('filters by %j', (query, expected) => {
    expect(filterIconCatalog(ICON_CATALOG, query).map((category) => [category.id, category.ids.length])).toEqual(expected);
  });
});

describe('compressImage', () => {
  beforeEach(() => compression.mockClear());

  it('runs the library in its worker with our bundled copy, never the public CDN', async () => {
    const file = new File(['x'], 'a.jpg', { type: 'image/jpeg' });
    await compressImage(file, { maxSizeMB: 2, maxWidthOrHeight: 512, fileType: 'image/jpeg' });
    const [, options] = compression.mock.calls[0];
    expect(options).toMatchObject({ maxSizeMB: 2, maxWidthOrHeight: 512, fileType: 'image/jpeg', useWebWorker: true });
    const libUrl = new URL(String(options.libURL));
    expect(libUrl.origin).toBe(window.location.origin);
    expect(libUrl.pathname).toMatch(/browser-image-compression\.js$/);
  });
});

describe('readFileAsDataUrl', () => {
  it('reads a file as a data address', async () => {
    await expect(readFileAsDataUrl(new Blob(['hi'], { type: 'text/plain' }))).resolves.toBe('data:text/plain;base64,aGk=');
  });
});
