import type { Area } from 'react-easy-crop';
import { cropOutputSize } from './cropOutputSize';
import { loadImageFromUrl } from './imageFiles';
import { t } from '../../platform/i18n/i18n';

export interface CropExportOptions {
  outputSize?: number;
  type?: string;
  quality?: number;
}

/** Draws the crop area of an image onto a canvas no larger than `outputSize` and encodes it. */
export async function cropImageToBlob(
  imageUrl: string,
  area: Area,
  { outputSize = 512, type = 'image/jpeg', quality = 0.92 }: CropExportOptions = {},
): Promise<Blob> {
  const image = await loadImageFromUrl(imageUrl);
  const canvas = document.createElement('canvas');
  const context = canvas.getContext('2d');
  if (!context) throw new Error(t('kit.image.canvasUnavailable'));
  const size = cropOutputSize(area, outputSize);
  canvas.width = size.width;
  canvas.height = size.height;
  context.imageSmoothingEnabled = true;
  context.imageSmoothingQuality = 'high';
  context.drawImage(image, area.x, area.y, area.width, area.height, 0, 0, size.width, size.height);
  const blob = await new Promise<Blob | null>((resolve) => canvas.toBlob(resolve, type, quality));
  if (!blob) throw new Error(t('kit.image.exportFailed'));
  return blob;
}
