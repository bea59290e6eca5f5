import { useEffect, useState, type ReactNode } from 'react';
import { useIsMobile } from '../layout/useIsMobile';
import { Icon } from '../icons/Icon';
import { MobileBackButton } from '../panels/MobileBackButton';
import { Modal } from './Modal';
import { useTranslation } from 'react-i18next';
import { i18n } from '../../platform/i18n/i18n';
import './TabbedModal.css';

export interface ModalTab {
  id: string;
  label: ReactNode;
  /** Shown in the header instead of the label while the tab is open. */
  heading?: ReactNode;
  icon?: ReactNode;
  /** After the label, such as a badge. */
  indicator?: ReactNode;
  disabled?: boolean;
  content: ReactNode;
}

export interface TabbedModalProps {
  open: boolean;
  onClose: () => void;
  tabs: readonly ModalTab[];
  title?: ReactNode;
  /** Controls the open tab when given. */
  activeId?: string;
  defaultActiveId?: string;
  onChange?: (id: string) => void;
  sidebarFooter?: ReactNode;
  closeOnOverlayClick?: boolean;
  closeOnEsc?: boolean;
  closeLabel?: string;
  /** The narrow layout's back button's name. */
  backLabel?: string;
}

/** A dialog with a sidebar of tabs beside the open tab's panel; on the narrow layout list and panel take turns. */
export function TabbedModal({
  open,
  onClose,
  tabs,
  title,
  activeId,
  defaultActiveId,
  onChange,
  sidebarFooter,
  closeOnOverlayClick,
  closeOnEsc,
  closeLabel,
  backLabel,
}: TabbedModalProps) {
  const { t } = useTranslation(undefined, { i18n });
  const fallbackId = defaultActiveId ?? tabs[0]?.id;
  const [ownId, setOwnId] = useState(fallbackId);
  const [view, setView] = useState<'list' | 'panel'>('list');
  const isMobile = useIsMobile();

  // An own choice that no longer names a tab goes back to the default.
  const ownIsKnown = tabs.some((tab) => tab.id === ownId);
  useEffect(() => {
    if (!ownIsKnown) setOwnId(fallbackId);
  }, [ownIsKnown, fallbackId]);

  const openId = activeId ?? ownId;
  const shown = tabs.find((tab) => tab.id === openId) ?? tabs[0];
  const panelView = isMobile && view === 'panel';

  const choose = (tab: ModalTab) => {
    if (tab.disabled) return;
    if (activeId === undefined) setOwnId(tab.id);
    onChange?.(tab.id);
    if (isMobile) setView('panel');
  };

  const header = (
    <div className="TabbedModal-header" data-view={isMobile ? view : undefined}>
      <div className="TabbedModal-title">{title}</div>
      <div className="TabbedModal-heading">
        <MobileBackButton label={backLabel} onClick={() => setView('list')} />
        <span className="TabbedModal-headingText">{shown?.heading ?? shown?.label}</span>
        <button type="button" className="TabbedModal-close" aria-label={closeLabel ?? t('controls.close')} onClick={onClose}>
          <Icon name="close" size="xl" />
        </button>
      </div>
    </div>
  );

  return (
    <Modal
      open={open}
      onClose={onClose}
      header={header}
      bodyClassName="TabbedModal"
      contentClassName="TabbedModal-body"
      closeOnOverlayClick={closeOnOverlayClick}
      closeOnEsc={closeOnEsc}
    >
      <div className="TabbedModal-columns" data-view={isMobile ? view : undefined} data-narrow={isMobile || undefined}>
        <nav className="TabbedModal-sidebar">
          <div className="TabbedModal-tabs" role="tablist" aria-orientation="vertical">
            {tabs.map((tab) => (
              <button
                key={tab.id}
                type="button"
                role="tab"
                className="TabbedModal-tab"
                aria-selected={tab.id === shown?.id}
                data-active={tab.id === shown?.id || undefined}
                disabled={tab.disabled}
                onClick={() => choose(tab)}
              >
                {tab.icon && <span className="TabbedModal-tabIcon">{tab.icon}</span>}
                <span className="TabbedModal-tabLabel">{tab.label}</span>
                {tab.indicator}
              </button>
            ))}
          </div>
          {sidebarFooter && <div className="TabbedModal-footer">{sidebarFooter}</div>}
        </nav>
        <section className="TabbedModal-panel" role="tabpanel" aria-hidden={isMobile && !panelView ? true : undefined}>
          {shown?.content}
        </section>
      </div>
    </Modal>
  );
}
