import type { ReactNode } from 'react';
import type { User } from '../../data/records/users';
import { Avatar } from '../../ui/avatar/Avatar';
import { IconButton } from '../../ui/buttons';
import { Modal } from '../../ui/modal';
import { useTranslation } from 'react-i18next';
import { i18n } from '../../platform/i18n/i18n';
import './membersAndRoles.css';

interface AdminDialogFrameProps {
  title: string;
  user: User;
  name: string;
  subtitle: ReactNode;
  extra?: ReactNode;
  control?: ReactNode;
  footer: ReactNode;
  onClose: () => void;
  children?: ReactNode;
}

/** The member and ban dialogs' frame: a title, the person, the body and the buttons. */
export function AdminDialogFrame({ title, user, name, subtitle, extra, control, footer, onClose, children }: AdminDialogFrameProps) {
  const { t } = useTranslation(undefined, { i18n });
  return (
    <Modal
      open
      variant="tinted"
      onClose={onClose}
      header={
        <div className="AdminDialog-head">
          <div className="AdminDialog-title">
            <h2>{title}</h2>
            <IconButton iconName="close" isControl size="md" aria-label={t('controls.close')} onClick={onClose} />
          </div>
          <div className="AdminDialog-user">
            <Avatar id={user.id} file={user.avatar} size={48} name={name} />
            <div className="AdminDialog-who">
              <span className="AdminDialog-name">{name}</span>
              <span className="AdminDialog-subtitle">{subtitle}</span>
              {extra}
            </div>
            {control}
          </div>
        </div>
      }
      footer={<div className="AdminDialog-footer">{footer}</div>}
    >
      <div className="AdminDialog-body">{children}</div>
    </Modal>
  );
}
