import { useMemo } from 'react';
import { useTranslation } from 'react-i18next';
import { useChannelsStore } from '../../data/stores/useChannelsStore';
import { i18n } from '../../platform/i18n/i18n';
import { useCollapsedVoiceSpoilers } from '../../platform/settings/userSettingsSelectors';
import { useUserSettingsStore } from '../../platform/settings/useUserSettingsStore';
import { ControlIcon } from '../../ui/icons';
import { Tooltip } from '../../ui/tooltip';
import { allCollapsed, collapsibleIds } from './channelCollapse';
import './channelList.css';

/** Folds every channel's voice list, or unfolds them all when all are folded. */
export function CollapseAllChannelsButton() {
  const { t } = useTranslation(undefined, { i18n });
  const byId = useChannelsStore((state) => state.byId);
  const ids = useChannelsStore((state) => state.ids);
  const collapsed = useCollapsedVoiceSpoilers();
  const keys = useMemo(() => collapsibleIds(ids.map((id) => byId[id])), [ids, byId]);
  if (keys.length === 0) return null;
  const expand = allCollapsed(keys, collapsed);
  const label = t(expand ? 'channelList.expandAll' : 'channelList.collapseAll');
  return (
    <div className="CollapseAllChannels">
      <Tooltip content={label} placement="left" fallbackPlacement="top">
        <button
          type="button"
          className="CollapseAllChannels-button"
          aria-label={label}
          data-collapsed={expand || undefined}
          onClick={() => useUserSettingsStore.getState().setChannelsCollapsed(keys, !expand)}
        >
          <span className="CollapseAllChannels-arrow" data-arrow="down">
            <ControlIcon name="down" size="sm" />
          </span>
          <span className="CollapseAllChannels-arrow" data-arrow="up">
            <ControlIcon name="up" size="sm" />
          </span>
        </button>
      </Tooltip>
    </div>
  );
}
