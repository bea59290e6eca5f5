import type { ServerMember } from '../../data/stores/useMembersStore';
import { Icon } from '../../ui/icons';
import { Tooltip } from '../../ui/tooltip';
import { useTranslation } from 'react-i18next';
import { i18n } from '../../platform/i18n/i18n';
import './membersAndRoles.css';

const GRANTS = [
  { nameKey: 'voice.globalVoice', icon: 'attachlink', color: 'var(--focus-color)', granted: (member: ServerMember) => member.canUseGlobalVoice },
  { nameKey: 'voice.groupVoice', icon: 'group', color: 'var(--success-color)', granted: (member: ServerMember) => member.canUseGroupVoice },
] as const;

/** The member's two voice grants, bright when granted. */
export function VoiceGrantsCell({ member }: { member: ServerMember }) {
  const { t } = useTranslation(undefined, { i18n });
  return (
    <span className="VoiceGrantsCell">
      {GRANTS.map(({ nameKey, icon, color, granted }) => {
        const on = granted(member);
        const text = t(on ? 'serverSettings.members.voiceGranted' : 'serverSettings.members.voiceNotGranted', { name: t(nameKey) });
        return (
          <Tooltip key={nameKey} content={text}>
            <span className="VoiceGrantsCell-icon" data-granted={on || undefined} style={{ color: on ? color : undefined }} aria-label={text}>
              <Icon name={icon} size="lg" />
            </span>
          </Tooltip>
        );
      })}
    </span>
  );
}
