import { RoomEvent, type Participant } from 'livekit-client';
import { useEffect, useState, type KeyboardEvent } from 'react';
import { useTranslation } from 'react-i18next';
import { useNavigate, useParams } from 'react-router';
import type { VoicePresenceParticipant } from '../data/stores/useVoicePresenceStore';
import { useServerGroupVoiceChannel } from '../servers/channels';
import { useServerVoiceGrants } from '../servers/useMyServers';
import { presenceVoiceFlags, useChannelVoiceParticipants, useServerVoiceParticipants } from '../servers/voicePresence';
import { i18n } from '../platform/i18n/i18n';
import { useUserSettingsStore } from '../platform/settings/useUserSettingsStore';
import { Collapsible } from '../ui/collapsible/Collapsible';
import { useVolumeMuteToggle } from '../ui/slider/useVolumeMuteToggle';
import { VolumeSlider } from '../ui/slider/VolumeSlider';
import { getGroupVoiceRoom } from './groupVoiceRoom';
import { useGlobalVoiceBroadcasters } from './globalVoice';
import { VOICE_GRANT_COLOUR, VoiceGrantBadge, type VoiceGrant } from '../users/VoiceGrantBadge';
import { VoiceParticipantListItem } from './VoiceParticipantRow';
import './voicePanels.css';

interface VoiceBroadcastBlockProps {
  variant: VoiceGrant;
  title: string;
  participants: VoicePresenceParticipant[];
  activeUserIds: readonly string[];
  volume: number;
  onVolumeChange: (volume: number) => void;
  onTitleClick?: () => void;
  active?: boolean;
  volumeAriaLabel: string;
  open: boolean;
  onToggleOpen: (open: boolean) => void;
}

export function VoiceBroadcastBlock({ variant, title, participants, activeUserIds, volume, onVolumeChange, onTitleClick, active, volumeAriaLabel, open, onToggleOpen }: VoiceBroadcastBlockProps) {
  const { t } = useTranslation(undefined, { i18n });
  const { handleChange, handleIconClick } = useVolumeMuteToggle(volume, onVolumeChange);
  const activateTitle = (event: { stopPropagation(): void; preventDefault(): void }) => {
    event.stopPropagation();
    event.preventDefault();
    onTitleClick?.();
  };
  const titleElement = onTitleClick ? (
    <span
      role="link"
      tabIndex={0}
      className="VoiceBroadcastBlock-title"
      onClick={activateTitle}
      onKeyDown={(event: KeyboardEvent) => (event.key === 'Enter' || event.key === ' ') && activateTitle(event)}
    >
      {title}
    </span>
  ) : (
    <span className="VoiceBroadcastBlock-title">{title}</span>
  );
  return (
    <section className="VoiceBroadcastBlock" data-variant={variant} data-active={active || undefined} aria-label={title}>
      <Collapsible
        open={open}
        onToggle={onToggleOpen}
        header={
          <span className="VoiceBroadcastBlock-header">
            <VoiceGrantBadge variant={variant} />
            {titleElement}
          </span>
        }
      >
        <VolumeSlider
          value={volume}
          onChange={handleChange}
          onIconClick={handleIconClick}
          accentColor={VOICE_GRANT_COLOUR[variant]}
          ariaLabel={volumeAriaLabel}
          iconAriaLabel={volume === 0 ? t('voice.soundOn') : t('voice.soundOff')}
        />
        <ul className="ChannelVoiceUsers-list">
          {participants.map((participant) => (
            <VoiceParticipantListItem
              key={participant.id}
              user={{ id: participant.id, username: participant.username, displayName: participant.displayName, avatar: participant.avatar }}
              isSpeaking={activeUserIds.includes(participant.id)}
              variant="sound-only"
              {...presenceVoiceFlags(participant)}
            />
          ))}
        </ul>
      </Collapsible>
    </section>
  );
}

function useSpoiler(key: string): [boolean, (open: boolean) => void] {
  const collapsed = useUserSettingsStore((s) => s.settings.ui.collapsedVoiceSpoilers[key] === true);
  return [!collapsed, (open) => useUserSettingsStore.getState().setVoiceSpoilerCollapsed(key, !open)];
}

/** Everyone present in voice on the open server, the broadcasters lit. */
export function GlobalVoiceBlock() {
  const { t } = useTranslation(undefined, { i18n });
  const { serverId = '' } = useParams();
  const participants = useServerVoiceParticipants(serverId);
  const broadcasters = useGlobalVoiceBroadcasters(serverId);
  const percent = useUserSettingsStore((s) => s.settings.livekit.globalVoiceVolume[serverId] ?? 100);
  const [open, setOpen] = useSpoiler(`global-voice:${serverId}`);
  if (!serverId || participants.length === 0) return null;
  return (
    <VoiceBroadcastBlock
      variant="global"
      title={t('voice.globalVoice')}
      participants={participants}
      activeUserIds={broadcasters}
      volume={percent / 100}
      onVolumeChange={(volume) => useUserSettingsStore.getState().setGlobalVoiceVolume(serverId, Math.round(volume * 100))}
      volumeAriaLabel={t('voice.globalVoiceVolume')}
      open={open}
      onToggleOpen={setOpen}
    />
  );
}

/** The identities the group-voice room reports as speaking. */
function useGroupVoiceSpeakers(): string[] {
  const room = getGroupVoiceRoom();
  const [speakers, setSpeakers] = useState<string[]>([]);
  useEffect(() => {
    const update = (active: Participant[]) => setSpeakers(active.map((participant) => participant.identity));
    room.on(RoomEvent.ActiveSpeakersChanged, update);
    return () => void room.off(RoomEvent.ActiveSpeakersChanged, update);
  }, [room]);
  return speakers;
}

/** The server's group channel: who is in it, who speaks, its volume. */
export function GroupVoiceBlock() {
  const { t } = useTranslation(undefined, { i18n });
  const { serverId = '', channelId } = useParams();
  const navigate = useNavigate();
  const { canUseGroupVoice } = useServerVoiceGrants(serverId);
  const groupChannel = useServerGroupVoiceChannel(serverId);
  const participants = useChannelVoiceParticipants(serverId, groupChannel?.id ?? '');
  const speakers = useGroupVoiceSpeakers();
  const percent = useUserSettingsStore((s) => s.settings.livekit.groupVoiceVolume[serverId] ?? 100);
  const [open, setOpen] = useSpoiler(`group-voice:${serverId}`);
  if (!serverId || !canUseGroupVoice || !groupChannel) return null;
  return (
    <VoiceBroadcastBlock
      variant="group"
      title={t('voice.groupVoice')}
      participants={participants}
      activeUserIds={speakers}
      volume={percent / 100}
      onVolumeChange={(volume) => useUserSettingsStore.getState().setGroupVoiceVolume(serverId, Math.round(volume * 100))}
      onTitleClick={() => void navigate(`/${serverId}/${groupChannel.id}`)}
      active={channelId === groupChannel.id}
      volumeAriaLabel={t('voice.groupVoiceVolume')}
      open={open}
      onToggleOpen={setOpen}
    />
  );
}
