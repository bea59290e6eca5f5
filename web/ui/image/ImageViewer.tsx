import { ControlIcon } from '../icons/ControlIcon';
import { Modal } from '../modal/Modal';
import './OverPictureButton.css';
import './ImageViewer.css';

export interface ImageViewerProps {
  open: boolean;
  src?: string | null;
  alt?: string;
  onClose: () => void;
}

/** A picture over the whole window; a click beside it, Escape or the close button closes it. */
export function ImageViewer({ open, src, alt = 'Изображение', onClose }: ImageViewerProps) {
  if (!src) return null;
  return (
    <Modal open={open} onClose={onClose} header={null} bodyClassName="ImageViewer">
      <div
        className="ImageViewer-backdrop"
        onClick={(event) => {
          if (event.target === event.currentTarget) onClose();
        }}
      >
        <img className="ImageViewer-image" src={src} alt={alt} />
      </div>
      <button type="button" className="OverPictureButton ImageViewer-close" aria-label="Закрыть" onClick={onClose}>
        <ControlIcon name="x" />
      </button>
    </Modal>
  );
}
