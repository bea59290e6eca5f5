import { useEffect, useId, useLayoutEffect, useRef, type ReactNode } from 'react';
import { joinClasses } from '../buttons/Button';
import { Icon } from '../icons/Icon';
import { MODAL_Z_BASE } from '../placement/layers';
import { Portal } from '../portal/Portal';
import { pushModal, removeModal, updateModal, useModalStack } from './modalStack';
import { useTranslation } from 'react-i18next';
import { i18n } from '../../platform/i18n/i18n';
import './Modal.css';

export interface ModalProps {
  open: boolean;
  onClose: () => void;
  title?: ReactNode;
  /** Replaces the title row and its close button; an empty header shows neither. */
  header?: ReactNode;
  children?: ReactNode;
  footer?: ReactNode;
  variant?: 'plain' | 'tinted';
  /** Rendered in place: no portal, overlay, stack entry, Escape, focus move or scroll lock. */
  inline?: boolean;
  closeOnOverlayClick?: boolean;
  closeOnEsc?: boolean;
  bodyClassName?: string;
  contentClassName?: string;
  headerClassName?: string;
  footerClassName?: string;
  /** The close button's name; callers pass it in the interface language. */
  closeLabel?: string;
}

/** Every dialog of the system. */
export function Modal(props: ModalProps) {
  if (props.inline) return <ModalBody {...props} />;
  if (!props.open) return null;
  return <OpenModal {...props} />;
}

function OpenModal(props: ModalProps) {
  const { onClose, closeOnOverlayClick = true, closeOnEsc = true } = props;
  const bodyRef = useRef<HTMLDivElement>(null);
  const titleId = useId();
  const entryId = useRef<number | null>(null);
  const latestClose = useRef(onClose);
  latestClose.current = onClose;

  // Registered before paint, so the stack names the new top modal before any key reaches it.
  useLayoutEffect(() => {
    const previousFocus = document.activeElement;
    const id = pushModal({ closeOnEsc, onClose: () => latestClose.current() });
    entryId.current = id;
    // A field that took the focus on mounting keeps it.
    const focusMove = setTimeout(() => {
      if (!bodyRef.current?.contains(document.activeElement)) bodyRef.current?.focus();
    }, 0);
    return () => {
      clearTimeout(focusMove);
      removeModal(id);
      entryId.current = null;
      if (previousFocus instanceof HTMLElement) previousFocus.focus();
    };
    // closeOnEsc changes are written into the entry below; the entry lives as long as the modal.
  }, []);

  useEffect(() => {
    if (entryId.current !== null) updateModal(entryId.current, { closeOnEsc });
  }, [closeOnEsc]);

  const stack = useModalStack();
  const index = stack.findIndex((entry) => entry.id === entryId.current);
  const depth = index === -1 ? stack.length : index;
  const isTop = index === -1 || index === stack.length - 1;

  return (
    <Portal>
      <div
        className="Modal-container"
        role="dialog"
        aria-modal="true"
        aria-labelledby={hasTitle(props) ? titleId : undefined}
        style={{ zIndex: MODAL_Z_BASE + depth, '--modal-depth': depth } as React.CSSProperties}
      >
        {isTop && (
          <div
            className="Modal-overlay"
            data-testid="modal-overlay"
            onClick={closeOnOverlayClick ? () => latestClose.current() : undefined}
          />
        )}
        <ModalBody {...props} bodyRef={bodyRef} titleId={titleId} />
      </div>
    </Portal>
  );
}

function ModalBody({
  onClose,
  title,
  header,
  children,
  footer,
  variant = 'plain',
  inline,
  bodyClassName,
  contentClassName,
  headerClassName,
  footerClassName,
  closeLabel,
  bodyRef,
  titleId,
}: ModalProps & { bodyRef?: React.Ref<HTMLDivElement>; titleId?: string }) {
  const { t } = useTranslation(undefined, { i18n });
  return (
    <div
      ref={bodyRef}
      className={joinClasses('Modal-body', bodyClassName)}
      data-variant={variant}
      data-inline={inline || undefined}
      tabIndex={-1}
    >
      {header !== undefined ? (
        header
      ) : (
        <div className={joinClasses('Modal-header', headerClassName)}>
          <h2 id={titleId} className="Modal-title">
            {title}
          </h2>
          <button type="button" className="Modal-close" aria-label={closeLabel ?? t('controls.close')} onClick={onClose}>
            <Icon name="close" size="xl" />
          </button>
        </div>
      )}
      <div className={joinClasses('Modal-content', contentClassName)}>{children}</div>
      {footer !== undefined && footer !== null && <div className={joinClasses('Modal-footer', footerClassName)}>{footer}</div>}
    </div>
  );
}

/** The default header shows a title (a given header replaces it). */
function hasTitle({ header, title }: ModalProps): boolean {
  return header === undefined && title !== undefined && title !== null;
}
