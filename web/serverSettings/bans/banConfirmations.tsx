import { ConfirmDialog } from '../../ui/modal';

interface BanConfirmProps {
  open: boolean;
  busy: boolean;
  onCancel: () => void;
  onConfirm: () => void;
}

// Every ban and unban passes through one of these; cancelling while the request runs does nothing.

export function BanConfirmDialog({ open, busy, onCancel, onConfirm }: BanConfirmProps) {
  return (
    <ConfirmDialog
      open={open}
      variant="danger"
      title="Забанить пользователя?"
      description="Пользователь потеряет доступ к серверу и сможет вернуться только после разбана."
      confirmLabel="Забанить"
      cancelLabel="Отмена"
      onCancel={() => !busy && onCancel()}
      onConfirm={() => !busy && onConfirm()}
    />
  );
}

export function UnbanConfirmDialog({ open, busy, onCancel, onConfirm }: BanConfirmProps) {
  return (
    <ConfirmDialog
      open={open}
      title="Разбанить пользователя?"
      description="Пользователь сможет снова присоединиться к серверу по приглашению или через заявку, если сервер приватный."
      confirmLabel="Разбанить"
      cancelLabel="Отмена"
      onCancel={() => !busy && onCancel()}
      onConfirm={() => !busy && onConfirm()}
    />
  );
}
