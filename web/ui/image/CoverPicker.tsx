import { useId } from 'react';
import { joinClasses } from '../buttons/Button';
import { ImageIcon } from '../icons/ImageIcon';
import { confirm } from '../modal/confirmDialogStore';
import { cssUrl } from '../avatar/cssUrl';
import { ImageCropDialog } from './ImageCropDialog';
import { ImagePickerInput } from './ImagePickerInput';
import { useCropUpload } from './useCropUpload';
import { useTranslation } from 'react-i18next';
import { i18n } from '../../platform/i18n/i18n';
import './OverPictureButton.css';
import './CoverPicker.css';

export interface CoverPickerProps {
  /** The cover's URL. */
  value?: string | null;
  width?: number;
  height?: number;
  accept?: string;
  disabled?: boolean;
  className?: string;
  onChange?: (dataUrl: string, file: File) => void;
  onRemove?: () => void;
}

/** The server cover tile: add or change a 16:9 cover through the crop dialog, or remove it. */
export function CoverPicker({ value, width = 275, height = 155, accept = 'image/*', disabled, className, onChange, onRemove }: CoverPickerProps) {
  const { t } = useTranslation(undefined, { i18n });
  const inputId = useId();
  const upload = useCropUpload(onChange);

  const remove = async () => {
    if (disabled || !onRemove) return;
    const yes = await confirm({
      title: t('kit.cover.removeTitle'),
      description: t('kit.cover.removeDescription'),
      confirmLabel: t('kit.cover.remove'),
      cancelLabel: t('kit.cancel'),
      variant: 'danger',
    });
    if (yes) onRemove();
  };

  return (
    <>
      <div
        className={joinClasses('CoverPicker', className)}
        data-has-cover={value ? true : undefined}
        aria-disabled={disabled || undefined}
        style={{ width, height, backgroundImage: value ? cssUrl(value) : undefined }}
      >
        <ImagePickerInput id={inputId} accept={accept} disabled={disabled} onPick={upload.pick} />
        <label htmlFor={inputId} className="CoverPicker-pill">
          {value ? t('kit.cover.change') : t('kit.cover.add')}
        </label>
        {value && onRemove && (
          <button type="button" className="OverPictureButton CoverPicker-remove" aria-label={t('kit.cover.removeLabel')} onClick={remove}>
            <ImageIcon name="delete" size="lg" />
          </button>
        )}
      </div>
      <ImageCropDialog
        {...upload.dialog}
        aspect={16 / 9}
        cropShape="rect"
        outputSize={1920}
        maxSizeMB={2}
        title={t('kit.cover.editTitle')}
      />
    </>
  );
}
