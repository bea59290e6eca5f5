import { ConfirmDialog } from '../ui/modal';

interface BanConfirmProps {
  open: boolean;
  busy: boolean;
  onCancel: () => void;
  onConfirm: () => void;
}

// Every ban and unban passes through one of these; cancelling while the request runs does nothing.

function ModerationConfirm({ busy, onCancel, onConfirm, ...texts }: BanConfirmProps & { title: string; description: string; confirmLabel: string; variant?: 'danger' }) {
  return <ConfirmDialog {...texts} cancelLabel="Отмена" onCancel={() => !busy && onCancel()} onConfirm={() => !busy && onConfirm()} />;
}

export const BanConfirmDialog = (props: BanConfirmProps) => (
  <ModerationConfirm
    {...props}
    variant="danger"
    title="Забанить пользователя?"
    description="Пользователь потеряет доступ к серверу и сможет вернуться только после разбана."
    confirmLabel="Забанить"
  />
);

export const UnbanConfirmDialog = (props: BanConfirmProps) => (
  <ModerationConfirm
    {...props}
    title="Разбанить пользователя?"
    description="Пользователь сможет снова присоединиться к серверу по приглашению или через заявку, если сервер приватный."
    confirmLabel="Разбанить"
  />
);
