import { IMAGE_URLS } from '../assets/images';
import { useSessionStore } from '../data/session/useSessionStore';
import { useNotificationPreferences } from '../platform/settings/userSettingsSelectors';
import { useUserSettingsStore } from '../platform/settings/useUserSettingsStore';
import { Avatar } from '../ui/avatar/Avatar';
import { ToggleChip } from '../ui/tabs/ToggleChip';
import { notificationPreview } from './notificationPreview';
import { userName } from '../data/records/userName';
import './NotificationPreviewCard.css';

/** A desktop notification as it will look, with the chips that choose what it shows. */
export function NotificationPreviewCard() {
  const me = useSessionStore((state) => state.me);
  const { showSenderName, showMessagePreview } = useNotificationPreferences();
  const setShowSenderName = useUserSettingsStore((state) => state.setShowSenderName);
  const setShowMessagePreview = useUserSettingsStore((state) => state.setShowMessagePreview);
  const preview = notificationPreview({ me, showSenderName, showMessagePreview });
  return (
    <div className="NotificationPreviewCard">
      <div className="NotificationPreviewCard-card">
        {preview.showsUserAvatar && me ? (
          <Avatar id={me.id} file={me.avatar} name={userName(me)} size={32} />
        ) : (
          <img className="NotificationPreviewCard-logo" src={IMAGE_URLS.logo} alt="" width={32} height={32} />
        )}
        <div className="NotificationPreviewCard-text">
          <span className="NotificationPreviewCard-title">{preview.title}</span>
          <span className="NotificationPreviewCard-message">{preview.message}</span>
        </div>
      </div>
      <div className="NotificationPreviewCard-chips">
        <ToggleChip label="Имя" checked={showSenderName} onChange={() => setShowSenderName(!showSenderName)} />
        <ToggleChip
          label="Текст"
          checked={showSenderName && showMessagePreview}
          disabled={!showSenderName}
          onChange={() => setShowMessagePreview(!showMessagePreview)}
        />
      </div>
    </div>
  );
}
