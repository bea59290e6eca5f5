import { Checkbox, IconTextField } from '../../ui/fields';
import { Icon } from '../../ui/icons';
import { Tabs } from '../../ui/tabs';
import { BANS_TAB_ID, type countMembersByRole } from './memberAdminRules';
import './membersAndRoles.css';

interface MembersToolbarProps {
  query: string;
  onQueryChange: (query: string) => void;
  tab: string;
  onTabChange: (tab: string) => void;
  counts: ReturnType<typeof countMembersByRole>;
  /** The number of bans; without it the ban tab is not offered. */
  banCount?: number;
  onlyGlobalVoice: boolean;
  onlyGroupVoice: boolean;
  onOnlyGlobalVoiceChange: (on: boolean) => void;
  onOnlyGroupVoiceChange: (on: boolean) => void;
}

/** The search that serves both lists, the voice filters and the role tabs. */
export function MembersToolbar(props: MembersToolbarProps) {
  const { counts, banCount, tab } = props;
  return (
    <div className="MembersToolbar">
      <IconTextField
        iconSlot={<Icon name="search" size="md" />}
        placeholder="Поиск по пользователям"
        aria-label="Поиск по пользователям"
        value={props.query}
        onChange={(event) => props.onQueryChange(event.target.value)}
      />
      {tab !== BANS_TAB_ID && (
        <div className="MembersToolbar-filters">
          {(
            [
              ['attachlink', 'Global Voice', props.onlyGlobalVoice, props.onOnlyGlobalVoiceChange],
              ['group', 'Group Voice', props.onlyGroupVoice, props.onOnlyGroupVoiceChange],
            ] as const
          ).map(([icon, name, checked, onChange]) => (
            <Checkbox
              key={name}
              checked={checked}
              onChange={onChange}
              label={
                <>
                  <Icon name={icon} size="md" /> Показать всех с {name}
                </>
              }
            />
          ))}
        </div>
      )}
      <Tabs
        value={tab}
        onChange={props.onTabChange}
        items={[
          { id: 'all', label: 'Все', count: counts.total },
          { id: '2', label: 'Администратор', count: counts.admin },
          { id: '3', label: 'Модератор', count: counts.moderator },
          { id: '4', label: 'Пользователь', count: counts.user },
          ...(banCount !== undefined ? [{ id: BANS_TAB_ID, label: 'Бан-лист', count: banCount }] : []),
        ]}
      />
    </div>
  );
}
