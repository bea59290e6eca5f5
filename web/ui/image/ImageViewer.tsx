import { ControlIcon } from '../icons/ControlIcon';
import { Modal } from '../modal/Modal';
import { useTranslation } from 'react-i18next';
import { i18n } from '../../platform/i18n/i18n';
import './OverPictureButton.css';
import './ImageViewer.css';

export interface ImageViewerProps {
  open: boolean;
  src?: string | null;
  alt?: string;
  onClose: () => void;
}

/** A picture over the whole window; a click beside it, Escape or the close button closes it. */
export function ImageViewer({ open, src, alt, onClose }: ImageViewerProps) {
  const { t } = useTranslation(undefined, { i18n });
  if (!src) return null;
  return (
    <Modal open={open} onClose={onClose} header={null} bodyClassName="ImageViewer">
      <div
        className="ImageViewer-backdrop"
        onClick={(event) => {
          if (event.target === event.currentTarget) onClose();
        }}
      >
        <img className="ImageViewer-image" src={src} alt={alt ?? t('kit.image.picture')} />
      </div>
      <button type="button" className="OverPictureButton ImageViewer-close" aria-label={t('controls.close')} onClick={onClose}>
        <ControlIcon name="x" />
      </button>
    </Modal>
  );
}
