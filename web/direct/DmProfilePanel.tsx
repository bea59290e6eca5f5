import { useId, useState } from 'react';
import { useTranslation } from 'react-i18next';
import { setDmMuted, useDmNotificationsOn } from '../data/notifications/notificationSettings';
import type { DmRecipient } from '../data/stores/useDmChannelsStore';
import { useBlockToggle } from '../messages/userBlocks';
import { i18n } from '../platform/i18n/i18n';
import { Avatar } from '../ui/avatar';
import { Switch } from '../ui/fields';
import { SettingsGroup, SettingsRow } from '../ui/rows';
import { Toast } from '../ui/toast';
import { recipientName } from '../data/stores/dmConversations';

interface DmProfilePanelProps {
  user: DmRecipient;
  channelId?: string;
  onOpenMedia: () => void;
}

/** The peer of the open conversation: who they are, the conversation's notifications, the block, the media. */
export function DmProfilePanel({ user, channelId, onOpenMedia }: DmProfilePanelProps) {
  const { t } = useTranslation(undefined, { i18n });
  const notificationsOn = useDmNotificationsOn(channelId);
  const [saveFailed, setSaveFailed] = useState(false);
  const block = useBlockToggle(user);
  const notificationsLabel = useId();

  const switchNotifications = (on: boolean) => {
    if (!channelId) return;
    setDmMuted(channelId, !on).catch((error: unknown) => {
      console.error('dm mute toggle failed', error);
      setSaveFailed(true);
    });
  };

  return (
    <div className="DmProfilePanel" data-testid="dm-profile-panel">
      <div className="DmProfilePanel-head">
        <Avatar id={user.id} file={user.avatar} size={64} name={recipientName(user)} />
        <span className="DmProfilePanel-name">{recipientName(user)}</span>
        <span className="DmProfilePanel-handle">@{user.username}</span>
      </div>
      <SettingsGroup>
        <SettingsRow
          label={<span id={notificationsLabel}>{t('profilePanel.notifications')}</span>}
          iconName="notifications"
          right={<Switch checked={notificationsOn} onChange={switchNotifications} disabled={!channelId} labelledBy={notificationsLabel} />}
        />
        <SettingsRow
          label={t(block.blocked ? 'profilePanel.unblock' : 'profilePanel.block')}
          iconName={block.blocked ? 'unblock' : 'block'}
          danger={!block.blocked}
          disabled={block.pending}
          onClick={() => void block.toggle()}
        />
      </SettingsGroup>
      <SettingsGroup>
        <SettingsRow label={t('profilePanel.media')} iconName="attachother" chevron disabled={!channelId} onClick={onOpenMedia} />
      </SettingsGroup>
      <Toast open={saveFailed} variant="error" message={t('profilePanel.notificationsSaveError')} onClose={() => setSaveFailed(false)} />
      <Toast open={block.error !== null} variant="error" message={block.error} onClose={block.dismissError} />
    </div>
  );
}
