import { useEffect, type ReactNode } from 'react';
import { joinClasses } from '../buttons/Button';
import { Icon } from '../icons/Icon';
import { TOAST_Z } from '../placement/layers';
import { Portal } from '../portal/Portal';
import './Toast.css';

export type ToastVariant = 'neutral' | 'success' | 'error' | 'warning';

const VARIANT_ICONS: Record<ToastVariant, string> = {
  neutral: 'info',
  success: 'verified',
  error: 'unblock',
  warning: 'warning',
};

export interface ToastProps {
  open: boolean;
  message: ReactNode;
  variant?: ToastVariant;
  /** 0 keeps it open until the owner closes it. */
  durationMs?: number;
  onClose: () => void;
  className?: string;
}

/** A short notice at the bottom of the window; the owner keeps it open and closes it in onClose. */
export function Toast({ open, message, variant = 'neutral', durationMs = 2500, onClose, className }: ToastProps) {
  // A new onClose restarts the timer, as does reopening or a new duration.
  useEffect(() => {
    if (!open || durationMs === 0) return;
    const timer = setTimeout(onClose, durationMs);
    return () => clearTimeout(timer);
  }, [open, durationMs, onClose]);

  if (!open) return null;
  return (
    <Portal>
      <div className={joinClasses('Toast', className)} role="status" data-variant={variant} style={{ zIndex: TOAST_Z }}>
        <span className="Toast-icon">
          <Icon name={VARIANT_ICONS[variant]} size="lg" />
        </span>
        <span className="Toast-message">{message}</span>
      </div>
    </Portal>
  );
}
