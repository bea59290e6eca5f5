import { useId, useRef, useState, type ReactNode } from 'react';
import { cssUrl } from '../../ui/avatar/cssUrl';
import { Input, type InputProps } from '../../ui/fields/Input';
import { ImageIcon } from '../../ui/icons/ImageIcon';
import { IconPicker } from '../../ui/image/IconPicker';
import { ImageCropDialog } from '../../ui/image/ImageCropDialog';
import { ImagePickerInput } from '../../ui/image/ImagePickerInput';
import { useCropUpload } from '../../ui/image/useCropUpload';
import { Popover } from '../../ui/popover/Popover';
import { colorForPickedIcon } from './pickedIconColor';
import { useTranslation } from 'react-i18next';
import { i18n } from '../../platform/i18n/i18n';
import './serverForm.css';

export interface ServerAvatarFieldProps extends Omit<InputProps, 'hasError'> {
  label?: ReactNode;
  nameError?: ReactNode;
  iconId: string;
  iconColor: string;
  /** The uploaded picture, a data URL. */
  image?: string | null;
  onIconChange: (iconId: string, color: string) => void;
  onImageChange: (dataUrl: string) => void;
}

/** The server's picture (a sprite icon on a colour, or an uploaded photo) beside its name. */
export function ServerAvatarField({ label, nameError, iconId, iconColor, image, onIconChange, onImageChange, ref, id, ...inputProps }: ServerAvatarFieldProps) {
  const { t } = useTranslation(undefined, { i18n });
  const generatedId = useId();
  const inputId = id ?? generatedId;
  const fileId = useId();
  const [pickerOpen, setPickerOpen] = useState(false);
  // The colour last used with each icon, so going back to an icon brings its colour back.
  const remembered = useRef(new Map<string, string>());
  const upload = useCropUpload((dataUrl) => onImageChange(dataUrl));

  const pickIcon = (pickedId: string, pickedColor?: string) => {
    const color = colorForPickedIcon(remembered.current, pickedId, pickedColor ?? iconColor, iconColor);
    remembered.current.set(pickedId, color);
    onIconChange(pickedId, color);
  };

  return (
    <div className="ServerAvatarField">
      {label && (
        <label className="ServerForm-label" htmlFor={inputId}>
          {label}
        </label>
      )}
      <div className="ServerAvatarField-row">
        {image ? (
          <span className="ServerAvatarField-preview" style={{ backgroundImage: cssUrl(image) }} aria-hidden="true" />
        ) : (
          <span className="ServerAvatarField-preview" style={{ background: iconColor }} aria-hidden="true">
            <ImageIcon name={iconId} size="lg" />
          </span>
        )}
        <Input {...inputProps} ref={ref} id={inputId} hasError={Boolean(nameError)} aria-invalid={nameError ? true : undefined} />
      </div>
      {nameError && <p className="ServerForm-error">{nameError}</p>}
      <p className="ServerAvatarField-links">
        <Popover
          open={pickerOpen}
          onOpenChange={setPickerOpen}
          placement="bottom-start"
          trigger={(trigger) => (
            <button type="button" className="ServerAvatarField-link" ref={trigger.ref} onClick={trigger.onClick}>
              {t('serverCreation.chooseIcon')}
            </button>
          )}
        >
          <IconPicker value={iconId} withColor withSearch={false} initialColor={iconColor} onSelect={pickIcon} onClose={() => setPickerOpen(false)} />
        </Popover>{' '}
        {t('serverCreation.or')}{' '}
        <label htmlFor={fileId} className="ServerAvatarField-link">
          {t('serverCreation.uploadPhoto')}
        </label>
        <ImagePickerInput id={fileId} accept="image/*" label={t('serverCreation.uploadPhoto')} onPick={upload.pick} />
      </p>
      <ImageCropDialog {...upload.dialog} aspect={1} cropShape="round" outputSize={512} maxSizeMB={2} title={t('kit.avatarEditTitle')} />
    </div>
  );
}
