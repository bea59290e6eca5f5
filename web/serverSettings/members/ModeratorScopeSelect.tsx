import { useMemo } from 'react';
import { useChannelsStore } from '../../data/stores/useChannelsStore';
import { ImageIcon } from '../../ui/icons';
import { MultiSelect } from '../../ui/select';
import { channelPictureName, isTextChannel } from '../../servers/channels';
import { ALL_CHANNELS_OPTION, type ModeratorScope } from './memberAdminRules';
import { useTranslation } from 'react-i18next';
import { i18n } from '../../platform/i18n/i18n';

interface ModeratorScopeSelectProps {
  value: ModeratorScope;
  onChange: (scope: ModeratorScope) => void;
  disabled?: boolean;
}

/** The channels a moderator's rights apply to: all of them, or a chosen few. */
export function ModeratorScopeSelect({ value, onChange, disabled }: ModeratorScopeSelectProps) {
  const { t } = useTranslation(undefined, { i18n });
  const ids = useChannelsStore((state) => state.ids);
  const byId = useChannelsStore((state) => state.byId);
  const channels = useMemo(() => ids.map((id) => byId[id]!).filter((channel) => channel && isTextChannel(channel)), [ids, byId]);
  const options = [
    { value: ALL_CHANNELS_OPTION, label: t('serverSettings.members.allChannels', { n: channels.length }) },
    ...channels.map((channel) => ({ value: channel.id, label: channel.name ?? '', icon: <ImageIcon name={channelPictureName(channel)} size="sm" /> })),
  ];
  return (
    <MultiSelect
      fullWidth
      placeholder={t('serverSettings.members.channelsPlaceholder')}
      searchable
      searchPlaceholder={t('serverSettings.members.channelsSearch')}
      disabled={disabled}
      options={options}
      value={value.allChannels ? [ALL_CHANNELS_OPTION] : value.channelIds}
      onChange={(values) => {
        const chosen = values.map(String);
        if (chosen.includes(ALL_CHANNELS_OPTION) && !value.allChannels) onChange({ allChannels: true, channelIds: [] });
        else onChange({ allChannels: false, channelIds: chosen.filter((id) => id !== ALL_CHANNELS_OPTION) });
      }}
    />
  );
}
