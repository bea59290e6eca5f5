import type ImageCompression from 'browser-image-compression';
import compressionLibraryUrl from 'browser-image-compression/dist/browser-image-compression.js?url';
import { t } from '../../platform/i18n/i18n';

export interface CompressImageOptions {
  maxSizeMB?: number;
  maxWidthOrHeight?: number;
  fileType?: string;
}

type CompressionLibrary = typeof ImageCompression;
type WithCompressionLibrary = typeof globalThis & { imageCompression?: CompressionLibrary };

/**
 * The library ships as one file, the one its worker loads. Run here as a module, it exports
 * nothing and sets the global `imageCompression`; it is loaded on the first compression.
 */
async function compressionLibrary(url: string): Promise<CompressionLibrary> {
  const scope = globalThis as WithCompressionLibrary;
  if (!scope.imageCompression) await import(/* @vite-ignore */ url);
  return scope.imageCompression!;
}

/**
 * Compresses an image in the library's web worker. The worker loads the library from our own
 * bundled copy, never from the public CDN the library defaults to; should the worker fail to
 * start, the library compresses on the page thread instead.
 */
export async function compressImage(file: File, { maxSizeMB = 2, maxWidthOrHeight, fileType }: CompressImageOptions = {}): Promise<File> {
  // The worker is a blob: script, so the address must be absolute.
  const libURL = new URL(compressionLibraryUrl, document.baseURI).href;
  const imageCompression = await compressionLibrary(libURL);
  return imageCompression(file, {
    maxSizeMB,
    maxWidthOrHeight,
    fileType,
    useWebWorker: true,
    libURL,
  });
}

export function readFileAsDataUrl(file: Blob): Promise<string> {
  return new Promise((resolve, reject) => {
    const reader = new FileReader();
    const fail = () => reject(new Error(t('kit.image.readFailed')));
    reader.onload = () => (typeof reader.result === 'string' ? resolve(reader.result) : fail());
    reader.onerror = fail;
    reader.readAsDataURL(file);
  });
}

/** Loads an image with anonymous cross-origin access, so a canvas it is drawn on stays readable. */
export function loadImageFromUrl(url: string): Promise<HTMLImageElement> {
  return new Promise((resolve, reject) => {
    const image = new Image();
    image.crossOrigin = 'anonymous';
    image.onload = () => resolve(image);
    image.onerror = () => reject(new Error(t('kit.image.loadFailed')));
    image.src = url;
  });
}
