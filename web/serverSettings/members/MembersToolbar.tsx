import { Checkbox, IconTextField } from '../../ui/fields';
import { Icon } from '../../ui/icons';
import { Tabs } from '../../ui/tabs';
import { MemberRole } from '../../data/permissions/memberRole';
import { BANS_TAB_ID, roleLabel, type countMembersByRole } from './memberAdminRules';
import { useTranslation } from 'react-i18next';
import { i18n } from '../../platform/i18n/i18n';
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
  const { t } = useTranslation(undefined, { i18n });
  return (
    <div className="MembersToolbar">
      <IconTextField
        iconSlot={<Icon name="search" size="md" />}
        placeholder={t('serverSettings.members.search')}
        aria-label={t('serverSettings.members.search')}
        value={props.query}
        onChange={(event) => props.onQueryChange(event.target.value)}
      />
      {tab !== BANS_TAB_ID && (
        <div className="MembersToolbar-filters">
          {(
            [
              ['attachlink', t('voice.globalVoice'), props.onlyGlobalVoice, props.onOnlyGlobalVoiceChange],
              ['group', t('voice.groupVoice'), props.onlyGroupVoice, props.onOnlyGroupVoiceChange],
            ] as const
          ).map(([icon, name, checked, onChange]) => (
            <Checkbox
              key={name}
              checked={checked}
              onChange={onChange}
              label={
                <>
                  <Icon name={icon} size="md" /> {t('serverSettings.members.showAllWith', { name })}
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
          { id: 'all', label: t('serverSettings.members.all'), count: counts.total },
          { id: '2', label: roleLabel(MemberRole.Admin), count: counts.admin },
          { id: '3', label: roleLabel(MemberRole.Moderator), count: counts.moderator },
          { id: '4', label: roleLabel(MemberRole.User), count: counts.user },
          ...(banCount !== undefined ? [{ id: BANS_TAB_ID, label: t('serverSettings.members.bans'), count: banCount }] : []),
        ]}
      />
    </div>
  );
}
