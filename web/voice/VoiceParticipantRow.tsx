import type { MouseEvent, ReactNode } from 'react';
import { useTranslation } from 'react-i18next';
import { i18n } from '../platform/i18n/i18n';
import { useMemberVoiceMuted } from '../servers/members';
import { useUserSettingsStore } from '../platform/settings/useUserSettingsStore';
import { Avatar } from '../ui/avatar/Avatar';
import type { ContextMenuTriggerProps } from '../ui/context-menu';
import { openUserPopover, ParticipantContextMenu, type ParticipantContextMenuProps } from '../users';
import { Icon } from '../ui/icons/Icon';
import './voicePanels.css';

export interface VoiceRowUser {
  id: string;
  username: string;
  displayName?: string;
  avatar?: string;
}

interface VoiceParticipantRowProps {
  user: VoiceRowUser;
  isSpeaking?: boolean;
  isMicrophoneEnabled?: boolean;
  isSpeakerEnabled?: boolean;
  locallyMuted?: boolean;
  forceMuted?: boolean;
  onClick?: (event: MouseEvent<HTMLElement>) => void;
  /** Makes the row the trigger of a context menu. */
  menuTrigger?: ContextMenuTriggerProps;
}

const MUTE_MARKS = {
  everyone: 'voice.mutedForEveryone',
  local: 'voice.mutedByYou',
  microphone: 'voice.microphoneMuted',
} as const;

function MuteMark({ forceMuted, locallyMuted, isMicrophoneEnabled }: Pick<VoiceParticipantRowProps, 'forceMuted' | 'locallyMuted' | 'isMicrophoneEnabled'>) {
  const { t } = useTranslation(undefined, { i18n });
  const kind = forceMuted ? 'everyone' : locallyMuted ? 'local' : isMicrophoneEnabled === false ? 'microphone' : null;
  if (!kind) return null;
  return (
    <span className="VoiceParticipantRow-mark" data-kind={kind}>
      <Icon name="mute" size="sm" title={t(MUTE_MARKS[kind])} />
    </span>
  );
}

/** One person in a voice call: picture, name (lit while speaking) and their mute marks. */
export function VoiceParticipantRow({ user, isSpeaking = false, isMicrophoneEnabled, isSpeakerEnabled, locallyMuted, forceMuted, onClick, menuTrigger }: VoiceParticipantRowProps) {
  const { t } = useTranslation(undefined, { i18n });
  const name = user.displayName || user.username;
  const content: ReactNode = (
    <>
      <span className="VoiceParticipantRow-avatar" data-speaking={isSpeaking || undefined}>
        <Avatar id={user.id} file={user.avatar} name={name} size={16} />
      </span>
      <span className="VoiceParticipantRow-name">{name}</span>
      <MuteMark forceMuted={forceMuted} locallyMuted={locallyMuted} isMicrophoneEnabled={isMicrophoneEnabled} />
      {isSpeakerEnabled === false && (
        <span className="VoiceParticipantRow-mark" data-kind="speaker">
          <Icon name="speakeroff" size="sm" title={t('voice.soundMuted')} />
        </span>
      )}
    </>
  );
  return (
    <li
      {...menuTrigger}
      className="VoiceParticipantRow"
      data-identity={user.id}
      data-speaking={isSpeaking || undefined}
      data-muted={isMicrophoneEnabled === false || forceMuted || undefined}
      data-clickable={onClick ? true : undefined}
      onClick={onClick}
      onKeyDown={onClick ? (event) => (event.key === 'Enter' || event.key === ' ') && onClick(event as unknown as MouseEvent<HTMLElement>) : undefined}
      tabIndex={onClick ? 0 : undefined}
      role={onClick ? 'button' : undefined}
    >
      {content}
    </li>
  );
}

interface VoiceParticipantListItemProps extends Pick<ParticipantContextMenuProps, 'serverId' | 'channelId' | 'variant'> {
  user: VoiceRowUser;
  isSpeaking?: boolean;
  isMicrophoneEnabled?: boolean;
  isSpeakerEnabled?: boolean;
}

/** A participant row with the listener's own mute and the server's mute of that person; a click opens their card, a right click their menu. */
export function VoiceParticipantListItem({ user, serverId, channelId, variant, ...flags }: VoiceParticipantListItemProps) {
  const locallyMuted = useUserSettingsStore((s) => s.settings.livekit.participantMuted[user.id] === true);
  const forceMuted = useMemberVoiceMuted(user.id);
  return (
    <ParticipantContextMenu
      user={user}
      serverId={serverId}
      channelId={channelId}
      variant={variant}
      trigger={(menuTrigger) => (
        <VoiceParticipantRow
          user={user}
          {...flags}
          locallyMuted={locallyMuted}
          forceMuted={forceMuted}
          menuTrigger={menuTrigger}
          onClick={(event) => openUserPopover(user.id, event.currentTarget, user)}
        />
      )}
    />
  );
}
