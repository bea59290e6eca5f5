import { useMembersStore } from '../../data/stores/useMembersStore';
import { MemberRole } from '../../data/permissions/memberRole';
import { memberDisplayName } from '../../servers/memberOrder';
import { Button } from '../../ui/buttons';
import { formatShortDate } from '../formatShortDate';
import { AdminDialogFrame } from '../members/AdminDialogFrame';
import { ROLE_LABELS } from '../members/memberAdminRules';
import type { ServerBan } from '../../users/bansApi';
import { banDisplayName } from './banRules';

interface BannedUserDialogProps {
  ban: ServerBan;
  mayUnban: boolean;
  onClose: () => void;
  onRequestUnban: (ban: ServerBan) => void;
}

/** Who is banned, by whom and when, and the way to lift it. */
export function BannedUserDialog({ ban, mayUnban, onClose, onRequestUnban }: BannedUserDialogProps) {
  const author = useMembersStore((state) => (ban.bannedBy ? state.byId.get(ban.bannedBy) : undefined));
  const details = [author ? memberDisplayName(author) : '', formatShortDate(ban.bannedAt)].filter(Boolean).join(', ');
  return (
    <AdminDialogFrame
      title="Забаненный пользователь"
      user={ban.user}
      name={banDisplayName(ban)}
      subtitle={ban.roleAtBan === MemberRole.Unspecified ? 'роль на момент бана неизвестна' : `роль на момент бана — ${ROLE_LABELS[ban.roleAtBan]}`}
      onClose={onClose}
      footer={
        <>
          <Button variant="outlined" onClick={onClose}>
            Закрыть
          </Button>
          {mayUnban && (
            <Button
              onClick={() => {
                onClose();
                onRequestUnban(ban);
              }}
            >
              Разбанить
            </Button>
          )}
        </>
      }
    >
      <p className="AdminDialog-plaque">{details ? `Пользователь забанен (${details})` : 'Пользователь забанен'}</p>
      {ban.reason && <p className="AdminDialog-hint">Причина: {ban.reason}</p>}
    </AdminDialogFrame>
  );
}
