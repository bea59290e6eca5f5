import { useNotificationPreferences, useVoiceSoundSettings } from '../platform/settings/userSettingsSelectors';
import { useUserSettingsStore } from '../platform/settings/useUserSettingsStore';
import { Divider } from '../ui/rows/Divider';
import { NotificationPreviewCard } from './NotificationPreviewCard';
import { SettingToggleRow } from '../ui/rows/SettingToggleRow';
import { useTranslation } from 'react-i18next';
import { i18n } from '../platform/i18n/i18n';
import './SettingsColumn.css';

/** The settings dialog's notifications tab: desktop notifications and the call sounds. */
export function NotificationSettingsTab() {
  const { showDmToast, soundDmEnabled } = useNotificationPreferences();
  const { soundJoinEnabled, soundLeaveEnabled } = useVoiceSoundSettings();
  const settings = useUserSettingsStore.getState;
  const { t } = useTranslation(undefined, { i18n });
  const off = t('accountSettings.notifications.off');
  return (
    <div className="SettingsColumn">
      <SettingToggleRow title={t('accountSettings.notifications.desktop')} checked={showDmToast} onChange={() => settings().setShowDmToast(!showDmToast)} />
      <SettingToggleRow title={t('accountSettings.notifications.sound')} checked={soundDmEnabled} onChange={() => settings().setSoundDmEnabled(!soundDmEnabled)} />
      {showDmToast && <NotificationPreviewCard />}
      <Divider />
      <SettingToggleRow
        title={t('accountSettings.notifications.joinSound')}
        status={soundJoinEnabled ? t('accountSettings.notifications.joinSoundOn') : off}
        checked={soundJoinEnabled}
        onChange={() => settings().setSoundJoinEnabled(!soundJoinEnabled)}
      />
      <SettingToggleRow
        title={t('accountSettings.notifications.leaveSound')}
        status={soundLeaveEnabled ? t('accountSettings.notifications.leaveSoundOn') : off}
        checked={soundLeaveEnabled}
        onChange={() => settings().setSoundLeaveEnabled(!soundLeaveEnabled)}
      />
    </div>
  );
}
