import { useNotificationPreferences, useVoiceSoundSettings } from '../platform/settings/userSettingsSelectors';
import { useUserSettingsStore } from '../platform/settings/useUserSettingsStore';
import { Divider } from '../ui/rows/Divider';
import { NotificationPreviewCard } from './NotificationPreviewCard';
import { SettingToggleRow } from '../ui/rows/SettingToggleRow';
import './SettingsColumn.css';

const OFF = 'Выключено';

/** The settings dialog's notifications tab: desktop notifications and the call sounds. */
export function NotificationSettingsTab() {
  const { showDmToast, soundDmEnabled } = useNotificationPreferences();
  const { soundJoinEnabled, soundLeaveEnabled } = useVoiceSoundSettings();
  const settings = useUserSettingsStore.getState;
  return (
    <div className="SettingsColumn">
      <SettingToggleRow title="Десктопные уведомления" checked={showDmToast} onChange={() => settings().setShowDmToast(!showDmToast)} />
      <SettingToggleRow title="Звук уведомления" checked={soundDmEnabled} onChange={() => settings().setSoundDmEnabled(!soundDmEnabled)} />
      {showDmToast && <NotificationPreviewCard />}
      <Divider />
      <SettingToggleRow
        title="Звук входа в звонок"
        status={soundJoinEnabled ? 'Воспроизводится при подключении участника' : OFF}
        checked={soundJoinEnabled}
        onChange={() => settings().setSoundJoinEnabled(!soundJoinEnabled)}
      />
      <SettingToggleRow
        title="Звук выхода из звонка"
        status={soundLeaveEnabled ? 'Воспроизводится при отключении участника' : OFF}
        checked={soundLeaveEnabled}
        onChange={() => settings().setSoundLeaveEnabled(!soundLeaveEnabled)}
      />
    </div>
  );
}
