import { useEffect, useRef, useState } from 'react';
import type { Area, Point } from 'react-easy-crop';
import { Button } from '../buttons/Button';
import { Modal } from '../modal/Modal';
import { cropImageToBlob } from './cropImageToBlob';
import { compressImage, readFileAsDataUrl } from './imageFiles';
import { ImageCropper, type CropShape } from './ImageCropper';
import { useTranslation } from 'react-i18next';
import { i18n } from '../../platform/i18n/i18n';
import './ImageCropDialog.css';

export interface ImageCropDialogProps {
  open: boolean;
  /** The chosen file. */
  image: File | null;
  aspect?: number;
  cropShape?: CropShape;
  /** The longest side of the result, in pixels. */
  outputSize?: number;
  maxSizeMB?: number;
  outputType?: string;
  title?: string;
  confirmLabel?: string;
  cancelLabel?: string;
  /** The close button's name; callers pass it in the interface language. */
  closeLabel?: string;
  onConfirm: (dataUrl: string, file: File) => void;
  onCancel: () => void;
}

const ORIGIN: Point = { x: 0, y: 0 };

/** Turns a chosen file into a cropped, bounded, compressed image: a data URL and a file. */
export function ImageCropDialog({
  open,
  image,
  aspect = 1,
  cropShape = 'rect',
  outputSize = 512,
  maxSizeMB = 2,
  outputType = 'image/jpeg',
  title,
  confirmLabel,
  cancelLabel,
  closeLabel,
  onConfirm,
  onCancel,
}: ImageCropDialogProps) {
  const { t } = useTranslation(undefined, { i18n });
  const [url, setUrl] = useState<string | null>(null);
  const [crop, setCrop] = useState<Point>(ORIGIN);
  const [zoom, setZoom] = useState(1);
  const [area, setArea] = useState<Area | null>(null);
  const [error, setError] = useState<string | null>(null);
  const [working, setWorking] = useState(false);
  const workingRef = useRef(false);

  useEffect(() => {
    setCrop(ORIGIN);
    setZoom(1);
    setArea(null);
    setError(null);
    if (!image) {
      setUrl(null);
      return;
    }
    const objectUrl = URL.createObjectURL(image);
    setUrl(objectUrl);
    return () => URL.revokeObjectURL(objectUrl);
  }, [image]);

  const save = async () => {
    if (!url || !area || workingRef.current) return;
    workingRef.current = true;
    setWorking(true);
    setError(null);
    try {
      const cropped = await cropImageToBlob(url, area, { outputSize, type: outputType, quality: 0.92 });
      const file = new File([cropped], image?.name || 'image', { type: cropped.type });
      const compressed = await compressImage(file, { maxSizeMB, maxWidthOrHeight: outputSize, fileType: outputType });
      onConfirm(await readFileAsDataUrl(compressed), compressed);
    } catch (failure) {
      setError(failure instanceof Error ? failure.message : t('kit.image.processFailed'));
    } finally {
      workingRef.current = false;
      setWorking(false);
    }
  };

  const cancel = () => {
    if (!workingRef.current) onCancel();
  };

  return (
    <Modal
      open={open && url !== null}
      onClose={cancel}
      title={title ?? t('kit.image.editTitle')}
      closeLabel={closeLabel}
      variant="tinted"
      closeOnEsc={!working}
      closeOnOverlayClick={!working}
      bodyClassName="ImageCropDialog"
      footer={
        <>
          <Button type="button" variant="outlined" size="md" onClick={cancel} disabled={working}>
            {cancelLabel ?? t('kit.cancel')}
          </Button>
          <Button type="button" size="md" onClick={save} disabled={working || area === null} aria-busy={working || undefined}>
            {working ? t('kit.image.processing') : (confirmLabel ?? t('kit.save'))}
          </Button>
        </>
      }
    >
      {url && (
        <ImageCropper
          image={url}
          aspect={aspect}
          cropShape={cropShape}
          crop={crop}
          onCropChange={setCrop}
          zoom={zoom}
          onZoomChange={setZoom}
          onCropComplete={(_percent, pixels) => setArea(pixels)}
          stageClassName="ImageCropDialog-stage"
        />
      )}
      {error && (
        <p className="ImageCropDialog-error" role="alert">
          {error}
        </p>
      )}
    </Modal>
  );
}
