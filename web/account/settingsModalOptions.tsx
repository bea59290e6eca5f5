import { t } from '../shell/i18n/i18n';
import type { ModalTab } from '../ui/modal/TabbedModal';
import { useSettingsModalStore, type SettingsDialogOptions } from '../ui/modal/settingsModalStore';
import { Icon } from '../ui/icons/Icon';
import { InterfaceSettings } from './InterfaceSettings';
import { NotificationSettingsTab } from './NotificationSettingsTab';
import { currentProfileHeading } from './ProfileTabHeading';
import { ProfileSettings } from './ProfileSettings';
import { SettingsSidebarFooter } from './SettingsSidebarFooter';
import { MicrophoneSettings } from '../voice/settings/MicrophoneSettings';
import { SpeakerSettings } from '../voice/settings/SpeakerSettings';

/** The tabs of the general settings, in order. */
export function settingsTabs(): ModalTab[] {
  return [
    {
      id: 'profile',
      label: 'Профиль',
      icon: <Icon name="user" size="sm" />,
      heading: currentProfileHeading(),
      content: <ProfileSettings />,
    },
    { id: 'interface', label: 'Интерфейс', icon: <Icon name="appearance" size="sm" />, content: <InterfaceSettings /> },
    { id: 'microphone', label: t('voiceSettings.microphone'), icon: <Icon name="mic" size="sm" />, content: <MicrophoneSettings /> },
    { id: 'speaker', label: t('voiceSettings.speaker'), icon: <Icon name="speaker" size="sm" />, content: <SpeakerSettings /> },
    {
      id: 'notifications',
      label: 'Уведомления',
      icon: <Icon name="notifications" size="sm" />,
      content: <NotificationSettingsTab />,
    },
    {
      id: 'devices',
      label: 'Устройства',
      icon: <Icon name="screen" size="sm" />,
      content: <p>Контент настроек устройств</p>,
    },
  ];
}

/** The general settings dialog's options, built anew for every opening. */
export function SettingsModalOptions(): SettingsDialogOptions {
  return {
    title: 'Общие настройки',
    tabs: settingsTabs(),
    defaultActiveId: 'profile',
    sidebarFooter: <SettingsSidebarFooter />,
    closeLabel: t('controls.close'),
    backLabel: t('controls.back'),
  };
}

/** Opens the general settings on the profile tab. */
export function openSettingsDialog(): void {
  useSettingsModalStore.getState().show(SettingsModalOptions());
}
