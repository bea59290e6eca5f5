import { useMembersStore } from '../../data/stores/useMembersStore';
import { MemberRole } from '../../data/permissions/memberRole';
import { memberDisplayName } from '../../servers/memberOrder';
import { Button } from '../../ui/buttons';
import { formatShortDate } from '../formatShortDate';
import { AdminDialogFrame } from '../members/AdminDialogFrame';
import { roleLabel } from '../members/memberAdminRules';
import type { ServerBan } from '../../users/bansApi';
import { banDisplayName } from './banRules';
import { useTranslation } from 'react-i18next';
import { i18n } from '../../platform/i18n/i18n';

interface BannedUserDialogProps {
  ban: ServerBan;
  mayUnban: boolean;
  onClose: () => void;
  onRequestUnban: (ban: ServerBan) => void;
}

/** Who is banned, by whom and when, and the way to lift it. */
export function BannedUserDialog({ ban, mayUnban, onClose, onRequestUnban }: BannedUserDialogProps) {
  const { t } = useTranslation(undefined, { i18n });
  const author = useMembersStore((state) => (ban.bannedBy ? state.byId.get(ban.bannedBy) : undefined));
  const details = [author ? memberDisplayName(author) : '', formatShortDate(ban.bannedAt)].filter(Boolean).join(', ');
  return (
    <AdminDialogFrame
      title={t('serverSettings.bans.dialogTitle')}
      user={ban.user}
      name={banDisplayName(ban)}
      subtitle={ban.roleAtBan === MemberRole.Unspecified ? t('serverSettings.bans.roleUnknown') : t('serverSettings.bans.roleAtBan', { role: roleLabel(ban.roleAtBan) })}
      onClose={onClose}
      footer={
        <>
          <Button variant="outlined" onClick={onClose}>
            {t('controls.close')}
          </Button>
          {mayUnban && (
            <Button
              onClick={() => {
                onClose();
                onRequestUnban(ban);
              }}
            >
              {t('serverSettings.bans.unban')}
            </Button>
          )}
        </>
      }
    >
      <p className="AdminDialog-plaque">{details ? t('serverSettings.bans.bannedWithDetails', { details }) : t('serverSettings.members.banned')}</p>
      {ban.reason && <p className="AdminDialog-hint">{t('serverSettings.bans.reason', { reason: ban.reason })}</p>}
    </AdminDialogFrame>
  );
}
