import { useId } from 'react';
import { joinClasses } from '../buttons/Button';
import { Icon } from '../icons/Icon';
import { ImageCropDialog } from '../image/ImageCropDialog';
import { ImagePickerInput } from '../image/ImagePickerInput';
import { useCropUpload } from '../image/useCropUpload';
import { avatarUrl, type UserIdValue } from './avatarUrl';
import { cssUrl } from './cssUrl';
import { useTranslation } from 'react-i18next';
import { i18n } from '../../platform/i18n/i18n';
import './AvatarUploader.css';

export interface AvatarUploaderProps {
  userId?: UserIdValue;
  /** The current avatar value or a data URL. */
  value?: string | null;
  size?: number;
  accept?: string;
  disabled?: boolean;
  className?: string;
  /** The picker's name; callers pass it in the interface language. */
  label?: string;
  /** The crop dialog's close button's name. */
  closeLabel?: string;
  onChange?: (dataUrl: string, file: File) => void;
}

/** A round tile that picks a new avatar through the crop dialog. */
export function AvatarUploader({ userId, value, size = 62, accept = 'image/*', disabled, className, label, closeLabel, onChange }: AvatarUploaderProps) {
  const { t } = useTranslation(undefined, { i18n });
  const name = label ?? t('controls.changeAvatar');
  const inputId = useId();
  const upload = useCropUpload(onChange);
  const url = avatarUrl(userId, value);
  return (
    <>
      <ImagePickerInput id={inputId} accept={accept} disabled={disabled} label={name} onPick={upload.pick} />
      <label
        htmlFor={inputId}
        className={joinClasses('AvatarUploader', className)}
        data-has-image={url ? true : undefined}
        aria-disabled={disabled || undefined}
        style={{ width: size, height: size, backgroundImage: url ? cssUrl(url) : undefined }}
        title={name}
      >
        {!url && (
          <span className="AvatarUploader-empty">
            <Icon name="user" size="xl" />
          </span>
        )}
        <span className="AvatarUploader-hover">
          <Icon name="camera" size="xl" />
        </span>
      </label>
      <ImageCropDialog
        {...upload.dialog}
        aspect={1}
        cropShape="round"
        outputSize={512}
        maxSizeMB={2}
        title={t('kit.avatarEditTitle')}
        closeLabel={closeLabel}
      />
    </>
  );
}
