import { useState } from 'react';
import Cropper, { type Area, type Point } from 'react-easy-crop';
import { joinClasses } from '../buttons/Button';
import { RangeField } from '../fields/RangeField';
import { useTranslation } from 'react-i18next';
import { i18n } from '../../platform/i18n/i18n';
import './ImageCropper.css';

export type CropShape = 'rect' | 'round';

export interface ImageCropperProps {
  /** The image's URL. */
  image: string;
  aspect: number;
  cropShape?: CropShape;
  /** The image's offset. */
  crop: Point;
  onCropChange: (crop: Point) => void;
  zoom: number;
  onZoomChange: (zoom: number) => void;
  /** The crop area in percent of the image and in its pixels, once the user stops moving or zooming. */
  onCropComplete: (areaPercent: Area, areaPixels: Area) => void;
  minZoom?: number;
  maxZoom?: number;
  zoomStep?: number;
  zoomLabel?: string;
  stageClassName?: string;
}

/** The crop stage with a zoom slider under it. */
export function ImageCropper({
  image,
  aspect,
  cropShape = 'rect',
  crop,
  onCropChange,
  zoom,
  onZoomChange,
  onCropComplete,
  minZoom = 1,
  maxZoom = 3,
  zoomStep = 0.01,
  zoomLabel,
  stageClassName,
}: ImageCropperProps) {
  const { t } = useTranslation(undefined, { i18n });
  const [dragging, setDragging] = useState(false);
  const reportZoom = (value: number) => onZoomChange(Math.min(maxZoom, Math.max(minZoom, value)));
  return (
    <div className="ImageCropper">
      <div className={joinClasses('ImageCropper-stage', stageClassName)} data-dragging={dragging || undefined}>
        <Cropper
          image={image}
          crop={crop}
          zoom={zoom}
          aspect={aspect}
          cropShape={cropShape}
          minZoom={minZoom}
          maxZoom={maxZoom}
          showGrid={false}
          restrictPosition
          onCropChange={onCropChange}
          onZoomChange={reportZoom}
          onCropComplete={onCropComplete}
          onInteractionStart={() => setDragging(true)}
          onInteractionEnd={() => setDragging(false)}
          classes={{ cropAreaClassName: 'ImageCropper-area', mediaClassName: 'ImageCropper-media' }}
        />
      </div>
      <RangeField
        className="ImageCropper-zoom"
        label={zoomLabel ?? t('kit.image.zoom')}
        min={minZoom}
        max={maxZoom}
        step={zoomStep}
        value={zoom}
        onChange={(event) => reportZoom(Number(event.target.value))}
      />
    </div>
  );
}
