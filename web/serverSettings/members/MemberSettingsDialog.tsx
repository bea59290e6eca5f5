import { useState } from 'react';
import { MemberRole } from '../../data/permissions/memberRole';
import type { ServerMember } from '../../data/stores/useMembersStore';
import { memberDisplayName } from '../../servers/memberOrder';
import { Button, DangerTextButton } from '../../ui/buttons';
import { Checkbox } from '../../ui/fields';
import { Icon } from '../../ui/icons';
import { Divider } from '../../ui/rows';
import { Select } from '../../ui/select';
import { MemberTagEditor } from '../../users';
import { formatShortDate } from '../formatShortDate';
import { AdminDialogFrame } from './AdminDialogFrame';
import { memberDialogRights, roleDescription, roleLabel } from './memberAdminRules';
import { hasMemberChanges, memberChanges, memberScope, saveMemberChanges, type MemberChoices } from './memberSettingsSave';
import { ModeratorScopeSelect } from './ModeratorScopeSelect';
import { useTranslation } from 'react-i18next';
import { i18n } from '../../platform/i18n/i18n';

interface MemberSettingsDialogProps {
  serverId: string;
  member: ServerMember;
  myRole: MemberRole | undefined;
  myId: string | null;
  permissions: string | undefined;
  onClose: () => void;
  onSaved: () => void;
  onRequestBan: (member: ServerMember) => void;
  onTagError: (message: string) => void;
}

/** A member's tag, role, moderator scope and voice grants, each control enabled by the viewer's rights. */
export function MemberSettingsDialog({ serverId, member, myRole, myId, permissions, onClose, onSaved, onRequestBan, onTagError }: MemberSettingsDialogProps) {
  const { t } = useTranslation(undefined, { i18n });
  const rights = memberDialogRights(myRole, permissions, member, myId);
  const [chosen, setChosen] = useState<MemberChoices>({
    role: member.role,
    canUseGlobalVoice: member.canUseGlobalVoice,
    canUseGroupVoice: member.canUseGroupVoice,
    scope: memberScope(member),
  });
  const [saving, setSaving] = useState(false);
  const [error, setError] = useState<string | null>(null);
  const choose = (change: Partial<MemberChoices>) => setChosen((previous) => ({ ...previous, ...change }));
  const name = memberDisplayName(member);

  const save = async () => {
    const changes = memberChanges(member, chosen);
    if (!hasMemberChanges(changes)) return onClose();
    setSaving(true);
    setError(null);
    try {
      await saveMemberChanges(serverId, member.id, changes);
    } catch {
      setError(t('serverSettings.members.saveError'));
      setSaving(false);
      return;
    }
    onSaved();
    onClose();
  };

  const grant = (key: 'canUseGlobalVoice' | 'canUseGroupVoice', label: string, icon: string, color: string, enabled: boolean, text: string) => (
    <div className="AdminDialog-grant">
      <Checkbox
        checked={chosen[key]}
        onChange={(checked) => choose({ [key]: checked })}
        disabled={!enabled}
        color={color}
        label={
          <>
            <Icon name={icon} size="md" /> {label}
          </>
        }
      />
      <p className="AdminDialog-hint">{text}</p>
    </div>
  );

  return (
    <AdminDialogFrame
      title={t('serverSettings.members.dialogTitle')}
      user={member.user}
      name={name}
      subtitle={t('serverSettings.members.onServerSince', { date: formatShortDate(member.joinedAt) })}
      extra={<MemberTagEditor serverId={serverId} userId={member.id} tag={member.tag} role={member.role} canEdit={rights.tag} onError={onTagError} />}
      control={
        <Select
          variant="accent"
          size="md"
          disabled={!rights.roleSelect}
          value={chosen.role}
          onChange={(value) => choose({ role: Number(value) as MemberRole })}
          options={rights.roleOptions.map(({ role, enabled }) => ({ value: role, label: roleLabel(role), description: roleDescription(role) || undefined, disabled: !enabled }))}
        />
      }
      onClose={onClose}
      footer={
        <>
          <Button variant="outlined" onClick={onClose}>
            {t('kit.cancel')}
          </Button>
          <Button disabled={saving} onClick={() => void save()}>
            {t('kit.save')}
          </Button>
        </>
      }
    >
      {chosen.role === MemberRole.Moderator && (
        <section className="AdminDialog-section">
          <h3>{t('serverSettings.members.moderatorScope')}</h3>
          <p className="AdminDialog-hint">{t('serverSettings.members.moderatorScopeHint')}</p>
          <ModeratorScopeSelect value={chosen.scope} onChange={(scope) => choose({ scope })} disabled={!rights.scope} />
          <Divider />
        </section>
      )}
      <section className="AdminDialog-section">
        <h3>{t('serverSettings.members.extraVoiceRights')}</h3>
        {grant(
          'canUseGlobalVoice',
          t('voice.globalVoice'),
          'attachlink',
          'var(--focus-color)',
          rights.globalVoice,
          t('serverSettings.members.globalVoiceHint'),
        )}
        {grant(
          'canUseGroupVoice',
          t('voice.groupVoice'),
          'group',
          'var(--success-color)',
          rights.groupVoice,
          t('serverSettings.members.groupVoiceHint'),
        )}
      </section>
      {rights.ban && (
        <>
          <Divider />
          <DangerTextButton onClick={() => onRequestBan(member)}>{t('serverSettings.members.banOnServer')}</DangerTextButton>
        </>
      )}
      {error && (
        <p className="AdminDialog-error" role="alert">
          {error}
        </p>
      )}
    </AdminDialogFrame>
  );
}
