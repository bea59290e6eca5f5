import { RichTranslation } from '../platform/i18n/RichTranslation';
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

/** The tabs of the general settings, in order; their labels follow a language change while the dialog is open. */
export function settingsTabs(): ModalTab[] {
  return [
    {
      id: 'profile',
      label: <RichTranslation i18nKey="settingsDialog.profile" />,
      icon: <Icon name="user" size="sm" />,
      heading: currentProfileHeading(),
      content: <ProfileSettings />,
    },
    { id: 'interface', label: <RichTranslation i18nKey="settingsDialog.interface" />, icon: <Icon name="appearance" size="sm" />, content: <InterfaceSettings /> },
    { id: 'microphone', label: <RichTranslation i18nKey="voiceSettings.microphone" />, icon: <Icon name="mic" size="sm" />, content: <MicrophoneSettings /> },
    { id: 'speaker', label: <RichTranslation i18nKey="voiceSettings.speaker" />, icon: <Icon name="speaker" size="sm" />, content: <SpeakerSettings /> },
    {
      id: 'notifications',
      label: <RichTranslation i18nKey="settingsDialog.notifications" />,
      icon: <Icon name="notifications" size="sm" />,
      content: <NotificationSettingsTab />,
    },
    {
      id: 'devices',
      label: <RichTranslation i18nKey="settingsDialog.devices" />,
      icon: <Icon name="screen" size="sm" />,
      content: (
        <p>
          <RichTranslation i18nKey="settingsDialog.devicesPlaceholder" />
        </p>
      ),
    },
  ];
}

/** The general settings dialog's options, built anew for every opening. */
export function SettingsModalOptions(): SettingsDialogOptions {
  return {
    title: <RichTranslation i18nKey="settingsDialog.title" />,
    tabs: settingsTabs(),
    defaultActiveId: 'profile',
    sidebarFooter: <SettingsSidebarFooter />,
  };
}

/** Opens the general settings on the profile tab. */
export function openSettingsDialog(): void {
  useSettingsModalStore.getState().show(SettingsModalOptions());
}
