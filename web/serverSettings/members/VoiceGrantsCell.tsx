import type { ServerMember } from '../../data/stores/useMembersStore';
import { Icon } from '../../ui/icons';
import { Tooltip } from '../../ui/tooltip';
import './membersAndRoles.css';

const GRANTS = [
  { name: 'Global Voice', icon: 'attachlink', color: 'var(--focus-color)', granted: (member: ServerMember) => member.canUseGlobalVoice },
  { name: 'Group Voice', icon: 'group', color: 'var(--success-color)', granted: (member: ServerMember) => member.canUseGroupVoice },
] as const;

/** The member's two voice grants, bright when granted. */
export function VoiceGrantsCell({ member }: { member: ServerMember }) {
  return (
    <span className="VoiceGrantsCell">
      {GRANTS.map(({ name, icon, color, granted }) => {
        const on = granted(member);
        const text = `${name} — ${on ? 'доступен' : 'недоступен'}`;
        return (
          <Tooltip key={name} content={text}>
            <span className="VoiceGrantsCell-icon" data-granted={on || undefined} style={{ color: on ? color : undefined }} aria-label={text}>
              <Icon name={icon} size="lg" />
            </span>
          </Tooltip>
        );
      })}
    </span>
  );
}
