import { useEffect, useMemo, useState } from 'react';
import { Outlet, useMatches, useNavigate, useParams } from 'react-router';
import { useTranslation } from 'react-i18next';
import { CurrentUserPanelHeader } from '../../account/CurrentUserPanelHeader';
import { useWindowActive } from '../../data/helpers/useWindowActive';
import { useChannelsStore, type ServerChannel } from '../../data/stores/useChannelsStore';
import { useMembersStore } from '../../data/stores/useMembersStore';
import { useServerScreenRequestStore } from '../../data/stores/useServerScreenRequestStore';
import { useVoiceRoom, useVoiceRoomConnected } from '../../data/voiceRoom';
import { i18n } from '../../platform/i18n/i18n';
import { LazyMessageComposer } from '../../messages/LazyMessageComposer';
import { LeftPanel } from '../../ui/layout/LeftPanel';
import { MainPanel } from '../../ui/layout/MainPanel';
import { RightPanel } from '../../ui/layout/RightPanel';
import { useUserSettingsStore } from '../../platform/settings/useUserSettingsStore';
import { useLayersStore } from '../../ui/modal';
import { ScreenHeader, ScreenStack } from '../../ui/panels';
import { isChannelLocked } from '../../servers/channels';
import { ChannelList, RoomList } from '../../servers/channelList/ChannelList';
import { CollapseAllChannelsButton } from '../../servers/channelList/CollapseAllChannelsButton';
import { NoChannelsZeroState } from '../../servers/channelList/NoChannelsZeroState';
import { MemberCount } from '../../servers/display/MemberCount';
import { openCreateChannel } from '../../servers/channelForms';
import { ServerEventsPanel } from '../../servers/events/ServerEventsPanel';
import { listMembers } from '../../servers/members';
import { useUpcomingServerEvents } from '../../servers/serverEvents';
import { lastChannelPath } from './serverRoute';
import { useServer } from '../../servers/useMyServers';
import { refreshVoicePresence } from '../../servers/voicePresence';
import { CallButton, ChannelVoiceUsers, ComposerBar, GlobalVoiceBlock, GroupVoiceBlock, useInCallId, VoiceStatusBar } from '../../voice';
import { ChannelCallButton } from './ChannelCallButton';
import { hasPermission, Permission } from '../../data/permissions/permission';
import { useHasJoinRequests } from '../../serverSettings/joinRequests/joinRequestCounts';
import { ServerActionRow } from '../../servers/page/ServerActionRow';
import { ServerMembersList } from './ServerMembersList';
import { ServerPanel } from '../../servers/page/ServerPanel';
import '../../servers/page/serverPage.css';

type Screen = 'root' | 'members' | 'events';

/** The route context the channel page is given. */
export interface ServerOutletContext {
  inCall: boolean;
}

function InviteModalStub() {
  const { t } = useTranslation(undefined, { i18n });
  return <p>{t('serverPanel.inviteModalStub')}</p>;
}

/** The ids of the locked channels and their rooms (a room follows its parent). */
function useLockedIds(): string[] {
  const ids = useChannelsStore((state) => state.ids);
  const byId = useChannelsStore((state) => state.byId);
  return useMemo(
    () =>
      ids
        .map((id) => byId[id])
        .filter((channel) => isChannelLocked(channel))
        .flatMap((channel) => [channel.id, ...(channel.children ?? []).map((room) => room.id)]),
    [ids, byId],
  );
}

const callButton = (channel: ServerChannel, visible: boolean) => <ChannelCallButton channelId={channel.id} visible={visible} />;

/** Opens the server's settings; their screens load on the first opening, not with the server page. */
function openServerSettings(serverId: string): void {
  import('../../serverSettings/serverSettingsTabs').then(
    ({ openServerSettings: open }) => open(serverId),
    (error: unknown) => console.error('loading the server settings failed', error),
  );
}

/** A server's screen: its channels on the left, the open channel in the middle, the server panel on the right. */
export function ServerPage() {
  const { t } = useTranslation(undefined, { i18n });
  const { serverId = '', channelId, roomId } = useParams();
  const navigate = useNavigate();
  const matches = useMatches();
  const server = useServer(serverId);
  const inCall = useVoiceRoomConnected(useVoiceRoom());
  const inCallId = useInCallId();
  const hasChannels = useChannelsStore((state) => state.ids.length > 0);
  const rightPanelRendered = useUserSettingsStore((state) => state.rightPanelRendered);
  const loadedMemberCount = useMembersStore((state) => (state.loadedServerId === serverId ? state.ids.length : 0));
  const windowActive = useWindowActive();
  const lockedIds = useLockedIds();
  const upcomingEvents = useUpcomingServerEvents(serverId);
  const canHandleRequests = hasPermission(server?.permissions, Permission.ManageJoinRequests);
  const hasJoinRequests = useHasJoinRequests(serverId, canHandleRequests);
  const [screen, setScreen] = useState<Screen>('root');

  useEffect(() => setScreen('root'), [serverId, rightPanelRendered]);

  useEffect(() => {
    const requested = useServerScreenRequestStore.getState().consume(serverId);
    if (requested === 'members' || requested === 'events') {
      useUserSettingsStore.getState().setRightPanelRendered(true);
      setScreen(requested);
    }
  }, [serverId]);

  const openId = roomId ?? channelId;
  const openLockedId = openId && lockedIds.includes(openId) ? openId : null;
  const lockedKey = lockedIds.join(',');
  useEffect(() => {
    if (!windowActive || lockedKey === '') return;
    refreshVoicePresence(serverId, lockedKey.split(',')).catch((error: unknown) => console.error('refreshVoicePresence failed', error));
  }, [serverId, lockedKey, openLockedId, windowActive]);

  // The server's address without a channel (after the loader, e.g. once its channel was deleted).
  const namesChannel = matches.some((match) => match.id === 'channel');
  useEffect(() => {
    if (namesChannel) return;
    const { ids, byId } = useChannelsStore.getState();
    const path = lastChannelPath(serverId, ids.map((id) => byId[id]));
    if (path) void navigate(`/${serverId}/${path}`, { replace: true });
  }, [serverId, namesChannel, hasChannels, navigate]);

  useEffect(() => {
    const members = useMembersStore.getState();
    members.setActiveServerId(serverId);
    if (members.loadedServerId !== serverId) listMembers(serverId).catch((error: unknown) => console.error('listMembers failed', error));
  }, [serverId]);

  if (!hasChannels) return <NoChannelsZeroState />;

  const openInvite = () =>
    useLayersStore.getState().show(<InviteModalStub />, { title: t('serverPanel.invite'), closeOnOverlayClick: true, closeOnEsc: true });

  const header =
    screen === 'root' ? undefined : (
      <ScreenHeader
        title={t(screen === 'members' ? 'serverPanel.members' : 'serverPanel.events')}
        backLabel={t('serverPanel.back')}
        onBack={() => setScreen('root')}
        right={
          screen === 'members' ? (
            <MemberCount total={server?.member_count ?? loadedMemberCount} online={server?.online_count} />
          ) : (
            <span className="ServerPage-count">{upcomingEvents.length}</span>
          )
        }
      />
    );

  return (
    <>
      <LeftPanel header={<CurrentUserPanelHeader />} footer={<CollapseAllChannelsButton />}>
        <ChannelList
          buttonsSlot={
            <>
              <ServerActionRow
                iconName="plus"
                content={t('channelList.createChannel')}
                onClick={(event) => {
                  event.preventDefault();
                  openCreateChannel();
                }}
              />
              <ServerActionRow
                iconName="switch"
                content={t('channelList.serverSettings')}
                indicator={hasJoinRequests}
                disabled={!canHandleRequests}
                onClick={() => openServerSettings(serverId)}
              />
            </>
          }
          afterButtonsSlot={
            <>
              <GlobalVoiceBlock />
              <GroupVoiceBlock />
            </>
          }
          callButtonSlot={callButton}
          inCallId={inCallId}
        >
          {(channel) => (
            <>
              <ChannelVoiceUsers channel={channel} />
              <RoomList rooms={channel.children} callButtonSlot={callButton} userListSlot={(room) => <ChannelVoiceUsers channel={room} />} inCallId={inCallId} />
            </>
          )}
        </ChannelList>
      </LeftPanel>
      <MainPanel>
        <div className="ServerPage-row">
          <div className="ServerPage-outlet" data-outlet-shell="">
            {inCall && <VoiceStatusBar leaveButtonSlot={({ onClick, disabled }) => <CallButton active visible onClick={onClick} disabled={disabled} />} />}
            <Outlet context={{ inCall } satisfies ServerOutletContext} />
          </div>
          {rightPanelRendered && (
            <RightPanel padded={false} header={header}>
              <ScreenStack
                className="ServerPage-screens"
                active={screen}
                screens={{
                  root: (
                    <ServerPanel
                      serverId={serverId}
                      loadedMemberCount={loadedMemberCount}
                      onOpenMembers={() => setScreen('members')}
                      onOpenEvents={() => setScreen('events')}
                      onInvite={openInvite}
                      onOpenSettings={() => openServerSettings(serverId)}
                    />
                  ),
                  members: <ServerMembersList serverId={serverId} onInvite={openInvite} />,
                  events: <ServerEventsPanel serverId={serverId} active={screen === 'events'} />,
                }}
              />
            </RightPanel>
          )}
        </div>
        <ComposerBar>
          <LazyMessageComposer />
        </ComposerBar>
      </MainPanel>
    </>
  );
}
