import type { ReactNode } from 'react';
import { Button } from '../buttons/Button';
import { Modal } from './Modal';
import { useTranslation } from 'react-i18next';
import { i18n } from '../../platform/i18n/i18n';
import './ConfirmDialog.css';

export interface ConfirmDialogOptions {
  title?: ReactNode;
  description?: ReactNode;
  confirmLabel?: ReactNode;
  cancelLabel?: ReactNode;
  showCancel?: boolean;
  variant?: 'default' | 'danger';
  closeOnOverlayClick?: boolean;
  closeOnEsc?: boolean;
}

export interface ConfirmDialogProps extends ConfirmDialogOptions {
  open: boolean;
  onConfirm: () => void;
  /** The cancel button, Escape and the overlay. */
  onCancel: () => void;
}

/** A yes/no question; it never has a close button. */
export function ConfirmDialog({
  open,
  onConfirm,
  onCancel,
  title,
  description,
  confirmLabel,
  cancelLabel,
  showCancel = true,
  variant = 'default',
  closeOnOverlayClick = true,
  closeOnEsc = true,
}: ConfirmDialogProps) {
  const { t } = useTranslation(undefined, { i18n });
  const hasTitle = title !== undefined && title !== null && title !== '';
  return (
    <Modal
      open={open}
      onClose={onCancel}
      header={hasTitle ? <h2 className="ConfirmDialog-title">{title}</h2> : null}
      bodyClassName="ConfirmDialog"
      closeOnOverlayClick={closeOnOverlayClick}
      closeOnEsc={closeOnEsc}
      footerClassName="ConfirmDialog-footer"
      footer={
        <>
          {showCancel && (
            <Button type="button" variant="outlined" size="md" fullWidth onClick={onCancel}>
              {cancelLabel ?? t('kit.cancel')}
            </Button>
          )}
          <Button type="button" variant={variant === 'danger' ? 'danger' : 'filled'} size="md" fullWidth onClick={onConfirm}>
            {confirmLabel ?? t('kit.confirm')}
          </Button>
        </>
      }
    >
      {description}
    </Modal>
  );
}
