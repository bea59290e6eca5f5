import { useConnectionState, useRemoteParticipants } from '@livekit/components-react';
import { useVoiceRoomContext } from './useVoiceRoomContext';
import { ConnectionState, type ConnectionState as RoomState, type Participant, type RemoteParticipant } from 'livekit-client';
import type { ReactNode } from 'react';
import { useTranslation } from 'react-i18next';
import { useParams } from 'react-router';
import { userName } from '../data/records/userName';
import type { ServerChannel } from '../data/stores/useChannelsStore';
import { useSessionStore } from '../data/session/useSessionStore';
import { presenceVoiceFlags, useChannelVoiceParticipants } from '../servers/voicePresence';
import { i18n } from '../platform/i18n/i18n';
import { useUserSettingsStore } from '../platform/settings/useUserSettingsStore';
import { Avatar } from '../ui/avatar/Avatar';
import { Collapsible } from '../ui/collapsible/Collapsible';
import { Icon } from '../ui/icons/Icon';
import { participantDisplayName, useIsSpeaking, useMicPublished, useParticipantAvatar, useParticipantNames, useSelfDeafened } from './participantHooks';
import { isRelayParticipant } from './relayParticipants';
import { useLocalSpeaking } from './microphone/localSpeaking';
import { useMemberVoiceMuted } from '../servers/members';
import { openUserPopover } from '../users';
import { VoiceParticipantListItem, VoiceParticipantRow } from './VoiceParticipantRow';
import { parseVoiceRoomName } from './voiceRoomName';
import './voicePanels.css';

const HEADER_AVATARS = 6;

/** The main room's state, and whether the call is in this channel or room. */
export function useChannelCallState(channelId: string): { state: RoomState; inCall: boolean } {
  const state = useConnectionState(useVoiceRoomContext());
  return { state, inCall: useInCallId() === channelId };
}

/** The open header of a channel's participant list. */
export function VoiceChatHeader({ inCall }: { inCall: boolean }) {
  const { t } = useTranslation(undefined, { i18n });
  return (
    <span className="VoiceChatHeader" data-in-call={inCall || undefined}>
      <Icon name="speaker" size="sm" />
      <span>{t('voice.voiceChat')}</span>
    </span>
  );
}

/** The closed header: the first few faces of the call. */
export function VoiceChatHeaderClosed({ children, inCall }: { children: ReactNode; inCall: boolean }) {
  return (
    <span className="VoiceChatHeader" data-in-call={inCall || undefined} data-closed="">
      {children}
    </span>
  );
}

interface Face {
  id: string;
  avatar?: string;
  name: string;
}

const faces = (list: Face[]) => list.filter((face) => face.name).slice(0, HEADER_AVATARS).map((face) => <Avatar key={face.id} id={face.id} file={face.avatar} name={face.name} size={16} />);

function VoiceSection({ channelId, inCall, header, children }: { channelId: string; inCall: boolean; header: Face[]; children: ReactNode }) {
  const { t } = useTranslation(undefined, { i18n });
  const collapsed = useUserSettingsStore((s) => s.settings.ui.collapsedVoiceSpoilers[channelId] === true);
  return (
    <div className="ChannelVoiceUsers" data-in-call={inCall || undefined}>
      <Collapsible
        open={!collapsed}
        onToggle={(open) => useUserSettingsStore.getState().setVoiceSpoilerCollapsed(channelId, !open)}
        headerOpen={<VoiceChatHeader inCall={inCall} />}
        headerClosed={<VoiceChatHeaderClosed inCall={inCall}>{faces(header)}</VoiceChatHeaderClosed>}
      >
        <ul className="ChannelVoiceUsers-list" aria-label={t('voice.voiceChatParticipants')}>
          {children}
        </ul>
      </Collapsible>
    </div>
  );
}

/** The signed-in user's own row in the call. */
export function LocalVoiceParticipant({ microphoneEnabled, speakerEnabled }: { microphoneEnabled: boolean; speakerEnabled: boolean }) {
  const me = useSessionStore((s) => s.me);
  const speaking = useLocalSpeaking();
  const forceMuted = useMemberVoiceMuted(me?.id ?? '');
  if (!me) return null;
  const user = { id: me.id, username: me.username, displayName: me.displayName, avatar: me.avatar };
  return (
    <VoiceParticipantRow
      user={user}
      isSpeaking={speaking}
      isMicrophoneEnabled={microphoneEnabled}
      isSpeakerEnabled={speakerEnabled}
      forceMuted={forceMuted}
      onClick={(event) => openUserPopover(user.id, event.currentTarget, user)}
    />
  );
}

function RemoteVoiceParticipant({ participant, serverId, channelId }: { participant: RemoteParticipant; serverId: string; channelId: string }) {
  const names = useParticipantNames(participant);
  const avatar = useParticipantAvatar(participant);
  const speaking = useIsSpeaking(participant);
  const microphone = useMicPublished(participant);
  const deafened = useSelfDeafened(participant);
  return (
    <VoiceParticipantListItem
      user={{ id: participant.identity, ...names, avatar }}
      serverId={serverId}
      channelId={channelId}
      isSpeaking={speaking}
      isMicrophoneEnabled={microphone}
      isSpeakerEnabled={!deafened}
    />
  );
}

function InCallUsers({ serverId, channelId }: { serverId: string; channelId: string }) {
  const remotes = useRemoteParticipants({ room: useVoiceRoomContext() }).filter((participant) => !isRelayParticipant(participant));
  const me = useSessionStore((s) => s.me);
  const microphoneEnabled = useUserSettingsStore((s) => s.settings.livekit.microphoneEnabled);
  const speakerEnabled = useUserSettingsStore((s) => s.settings.livekit.speakerEnabled);
  const face = (participant: Participant): Face => ({ id: participant.identity, avatar: participant.attributes.avatar, name: participantDisplayName(participant) });
  const header = [...(me ? [{ id: me.id, avatar: me.avatar, name: userName(me) }] : []), ...remotes.map(face)];
  return (
    <VoiceSection channelId={channelId} inCall header={header}>
      <LocalVoiceParticipant microphoneEnabled={microphoneEnabled} speakerEnabled={speakerEnabled} />
      {remotes.map((participant) => (
        <RemoteVoiceParticipant key={participant.identity} participant={participant} serverId={serverId} channelId={channelId} />
      ))}
    </VoiceSection>
  );
}

function PresentUsers({ serverId, channelId }: { serverId: string; channelId: string }) {
  const present = useChannelVoiceParticipants(serverId, channelId);
  if (present.length === 0) return null;
  const header = present.map((p) => ({ id: p.id, avatar: p.avatar, name: p.displayName || p.username }));
  return (
    <VoiceSection channelId={channelId} inCall={false} header={header}>
      {present.map((participant) => (
        <VoiceParticipantListItem
          key={participant.id}
          user={{ id: participant.id, username: participant.username, displayName: participant.displayName, avatar: participant.avatar }}
          serverId={serverId}
          channelId={channelId}
          {...presenceVoiceFlags(participant)}
        />
      ))}
    </VoiceSection>
  );
}

/** Who is in a channel's or room's call: live from the room while the user is in it, else from voice presence. */
export function ChannelVoiceUsers({ channel }: { channel: ServerChannel }) {
  const { serverId: routeServerId = '' } = useParams();
  const { inCall } = useChannelCallState(channel.id);
  const serverId = channel.server_id ?? routeServerId;
  if (inCall) return <InCallUsers serverId={serverId} channelId={channel.id} />;
  return <PresentUsers serverId={serverId} channelId={channel.id} />;
}

/** The channel or room that holds the user's call in the main room; none outside a call. */
export function useInCallId(): string | undefined {
  const room = useVoiceRoomContext();
  const state = useConnectionState(room);
  return state === ConnectionState.Connected ? parseVoiceRoomName(room.name)?.channelId : undefined;
}
