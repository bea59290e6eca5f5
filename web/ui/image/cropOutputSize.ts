import type { Area } from 'react-easy-crop';

/** The exported size of a crop area: never enlarged, the longer side at most `outputSize`, each side at least 1. */
export function cropOutputSize(area: Pick<Area, 'width' | 'height'>, outputSize: number): { width: number; height: number } {
  const scale = Math.min(1, outputSize / Math.max(area.width, area.height));
  return {
    width: Math.max(1, Math.round(area.width * scale)),
    height: Math.max(1, Math.round(area.height * scale)),
  };
}
