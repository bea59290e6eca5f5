import imageCompression from 'browser-image-compression';
import compressionLibraryUrl from 'browser-image-compression/dist/browser-image-compression.js?url';

export interface CompressImageOptions {
  maxSizeMB?: number;
  maxWidthOrHeight?: number;
  fileType?: string;
}

/**
 * Compresses an image in the library's web worker. The worker loads the library from our own
 * bundled copy, never from the public CDN the library defaults to; should the worker fail to
 * start, the library compresses on the page thread instead.
 */
export function compressImage(file: File, { maxSizeMB = 2, maxWidthOrHeight, fileType }: CompressImageOptions = {}): Promise<File> {
  return imageCompression(file, {
    maxSizeMB,
    maxWidthOrHeight,
    fileType,
    useWebWorker: true,
    // The worker is a blob: script, so the address must be absolute.
    libURL: new URL(compressionLibraryUrl, document.baseURI).href,
  });
}

export function readFileAsDataUrl(file: Blob): Promise<string> {
  return new Promise((resolve, reject) => {
    const reader = new FileReader();
    const fail = () => reject(new Error('Не удалось прочитать файл'));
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
    image.onerror = () => reject(new Error('Не удалось загрузить изображение'));
    image.src = url;
  });
}
