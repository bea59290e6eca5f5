import { hasPermission, Permission } from '../data/permissions/permission';
import { useServersStore, type Server } from '../data/stores/useServersStore';
import { RichTranslation } from '../platform/i18n/RichTranslation';
import { Icon } from '../ui/icons/Icon';
import type { ModalTab } from '../ui/modal/TabbedModal';
import { useSettingsModalStore, type SettingsDialogOptions } from '../ui/modal/settingsModalStore';
import { JoinRequestsPanel } from './joinRequests/JoinRequestsPanel';
import { JoinRequestsTabIndicator } from './joinRequests/JoinRequestsTabIndicator';
import { MembersAndRolesPanel } from './members/MembersAndRolesPanel';
import { ServerGeneralSettings } from './ServerGeneralSettings';
import { ServerSettingsHeading } from './ServerSettingsHeading';
import { SupportLinkFooter } from './SupportLinkFooter';

type ServerRecord = Server | undefined;

interface ServerSettingsTab {
  /** Shown when the user holds any of these permissions; always when there is none. */
  shownWith: readonly Permission[];
  build: (server: ServerRecord) => ModalTab;
}

// Every tab of the server settings, in order; a new tab is added here with the permissions that show it.
const SERVER_SETTINGS_TABS: readonly ServerSettingsTab[] = [
  {
    shownWith: [],
    build: (server) => ({
      id: 'general',
      label: <RichTranslation i18nKey="serverSettings.tabs.general" />,
      icon: <Icon name="room" size="sm" />,
      heading: <ServerSettingsHeading name={server?.name ?? ''} vornid={server?.vornid} />,
      content: <ServerGeneralSettings />,
    }),
  },
  {
    shownWith: [Permission.ManageJoinRequests],
    build: (server) => ({
      id: 'applications',
      label: <RichTranslation i18nKey="serverSettings.tabs.joinRequests" />,
      icon: <Icon name="verified" size="sm" />,
      indicator: server ? <JoinRequestsTabIndicator serverId={server.id} /> : undefined,
      content: <JoinRequestsPanel />,
    }),
  },
  {
    shownWith: [Permission.ManageJoinRequests, Permission.ManageRoles, Permission.BanMember, Permission.ManageVoiceGrants],
    build: () => ({
      id: 'members',
      label: <RichTranslation i18nKey="serverSettings.tabs.members" />,
      icon: <Icon name="user" size="sm" />,
      content: <MembersAndRolesPanel />,
    }),
  },
];

/** The server settings tabs the user's permissions open, in order. */
export function serverSettingsTabs(serverId: string, permissions: string | undefined): ModalTab[] {
  const server = useServersStore.getState().getById(serverId);
  return SERVER_SETTINGS_TABS.filter(({ shownWith }) => shownWith.length === 0 || shownWith.some((bit) => hasPermission(permissions, bit))).map(
    ({ build }) => build(server),
  );
}

/** The server settings dialog's options, built anew for every opening. */
export function serverSettingsModalOptions(serverId: string, permissions: string | undefined): SettingsDialogOptions {
  return {
    title: <RichTranslation i18nKey="serverSettings.title" />,
    tabs: serverSettingsTabs(serverId, permissions),
    defaultActiveId: 'general',
    sidebarFooter: <SupportLinkFooter />,
  };
}

/** Opens the server's settings on the general tab. */
export function openServerSettings(serverId: string): void {
  const permissions = useServersStore.getState().getById(serverId)?.permissions;
  useSettingsModalStore.getState().show(serverSettingsModalOptions(serverId, permissions));
}
