import { normalizeRole } from '../permissions/memberRole';
import { useSessionStore } from '../session/useSessionStore';
import { useBlocksStore } from '../stores/useBlocksStore';
import { useMembersStore } from '../stores/useMembersStore';
import { toServerEvent, useServerEventsStore } from '../stores/useServerEventsStore';
import { pullServerChannelInbox } from '../sync/channelInboxSync';
import { pullPersonalState } from '../sync/personalSync';
import { resetSyncCursors } from '../sync/syncCursors';
import type { PersonalDispatchHandlers } from './personalDispatchHandlers';
import { realtimeNeighbours } from './realtimeNeighbours';
import { runLogged } from './runLogged';
import type { ServerHintHandlers } from './serverHintSubscriptions';

const signedInUserId = (): string | null => {
  const me = useSessionStore.getState().me;
  return me ? String(me.id) : null;
};

/** A member left a server (from any stream); when it is the signed-in user, the server is left too. */
export function handleServerMemberRemoved(serverId: string, userId: string): void {
  const neighbours = realtimeNeighbours();
  neighbours.onServerMemberRemoved?.(serverId, userId);
  if (signedInUserId() === userId) neighbours.markServerLeft?.(serverId);
}

/** The handlers of the personal stream and the open channel's stream. */
export function personalHandlers(): PersonalDispatchHandlers {
  const neighbours = realtimeNeighbours;
  return {
    onPersonalStateSyncRequired: () =>
      runLogged('pullPersonalState on personal_state_sync_required', () => pullPersonalState()),
    onServerChannelInboxSyncRequired: (serverId) =>
      runLogged('pullServerChannelInbox on server_channel_inbox_sync_required', () => pullServerChannelInbox(serverId)),
    onPersonalGap: () => {
      // Something was missed: both kinds of pull start from the beginning.
      resetSyncCursors();
      runLogged('pullPersonalState after gap', () => pullPersonalState({ reset: true }));
    },
    onServerMemberUpdated: (event) => {
      neighbours().onServerMemberUpdated?.(event);
      if (event.userId === signedInUserId()) {
        neighbours().applyOwnMemberUpdate?.(event.serverId, normalizeRole(event.role), event.canUseGlobalVoice, event.canUseGroupVoice);
      }
    },
    onServerMemberRemoved: handleServerMemberRemoved,
    onServerJoinRequestsChanged: (serverId) => neighbours().notifyJoinRequestsChanged?.(serverId),
    onMyJoinRequestChanged: (serverId) =>
      runLogged('fetchServer on my_join_request_changed', () => neighbours().fetchServer?.(serverId)),
    onUserBlockCreated: ({ user, createdAt }) => {
      if (!user) return;
      useBlocksStore.getState().add({
        id: String(user.id),
        username: user.username,
        displayName: user.displayName,
        avatar: user.avatar,
        blockedAt: Number(createdAt),
      });
    },
    onUserBlockDeleted: ({ userId }) => useBlocksStore.getState().removeById(String(userId)),
  };
}

/** The handlers of the server-hint streams. */
export function serverHintHandlers(): ServerHintHandlers {
  const neighbours = realtimeNeighbours;
  const events = () => useServerEventsStore.getState();
  return {
    onServerStateSyncRequired: (serverId) => {
      runLogged('refreshServerChannels on server_state_sync_required', () => neighbours().refreshServerChannels?.(serverId));
      runLogged('pullServerChannelInbox on server_state_sync_required', () => pullServerChannelInbox(serverId));
      runLogged('pullPersonalState on server_state_sync_required', () => pullPersonalState());
    },
    onServerEventCreated: (event) => {
      const view = toServerEvent(event);
      events().upsert(view);
      neighbours().notifyServerEvent?.(view);
    },
    onServerEventUpdated: (event) => events().upsert(toServerEvent(event)),
    onServerEventDeleted: (serverId, eventId) => events().remove(serverId, eventId),
    // On this stream a member update never touches the signed-in user's own permissions.
    onServerMemberUpdated: (event) => neighbours().onServerMemberUpdated?.(event),
    onServerMemberRemoved: handleServerMemberRemoved,
    onSubscribed: (serverId) => {
      if (useMembersStore.getState().activeServerId === serverId) {
        runLogged(`refreshMembers on subscribed ${serverId}`, () => neighbours().refreshMembers?.(serverId));
      }
      if (neighbours().readableEventServers?.().includes(serverId)) {
        runLogged(`loadServerEvents on subscribed ${serverId}`, () => neighbours().loadServerEvents?.(serverId));
      }
    },
  };
}
