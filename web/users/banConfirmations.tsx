import { useTranslation } from 'react-i18next';
import { i18n } from '../platform/i18n/i18n';
import { ConfirmDialog } from '../ui/modal';

interface BanConfirmProps {
  open: boolean;
  busy: boolean;
  onCancel: () => void;
  onConfirm: () => void;
}

// Every ban and unban passes through one of these; cancelling while the request runs does nothing.

function ModerationConfirm({ busy, onCancel, onConfirm, ...texts }: BanConfirmProps & { title: string; description: string; confirmLabel: string; variant?: 'danger' }) {
  return <ConfirmDialog {...texts} cancelLabel={i18n.t('kit.cancel')} onCancel={() => !busy && onCancel()} onConfirm={() => !busy && onConfirm()} />;
}

export function BanConfirmDialog(props: BanConfirmProps) {
  const { t } = useTranslation(undefined, { i18n });
  return (
    <ModerationConfirm
      {...props}
      variant="danger"
      title={t('serverSettings.bans.banTitle')}
      description={t('serverSettings.bans.banDescription')}
      confirmLabel={t('serverSettings.members.ban')}
    />
  );
}

export function UnbanConfirmDialog(props: BanConfirmProps) {
  const { t } = useTranslation(undefined, { i18n });
  return (
    <ModerationConfirm
      {...props}
      title={t('serverSettings.bans.unbanTitle')}
      description={t('serverSettings.bans.unbanDescription')}
      confirmLabel={t('serverSettings.bans.unban')}
    />
  );
}
