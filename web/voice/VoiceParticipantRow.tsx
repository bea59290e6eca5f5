import type { MouseEvent, ReactNode } from 'react';
import { useMemberVoiceMuted } from '../servers/members';
import { useUserPopoverStore } from '../data/stores/useUserPopoverStore';
import { useUserSettingsStore } from '../shell/settings/useUserSettingsStore';
import { Avatar } from '../ui/avatar/Avatar';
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
}

const MUTE_MARKS = {
  everyone: 'Заглушен для всех',
  local: 'Заглушен вами',
  microphone: 'Микрофон выключен',
} as const;

function MuteMark({ forceMuted, locallyMuted, isMicrophoneEnabled }: Pick<VoiceParticipantRowProps, 'forceMuted' | 'locallyMuted' | 'isMicrophoneEnabled'>) {
  const kind = forceMuted ? 'everyone' : locallyMuted ? 'local' : isMicrophoneEnabled === false ? 'microphone' : null;
  if (!kind) return null;
  return (
    <span className="VoiceParticipantRow-mark" data-kind={kind}>
      <Icon name="mute" size="sm" title={MUTE_MARKS[kind]} />
    </span>
  );
}

/** One person in a voice call: picture, name (lit while speaking) and their mute marks. */
export function VoiceParticipantRow({ user, isSpeaking = false, isMicrophoneEnabled, isSpeakerEnabled, locallyMuted, forceMuted, onClick }: VoiceParticipantRowProps) {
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
          <Icon name="speakeroff" size="sm" title="Звук выключен" />
        </span>
      )}
    </>
  );
  return (
    <li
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

/** Opens the user popover anchored at the clicked row. */
export function openParticipantPopover(user: VoiceRowUser, element: HTMLElement): void {
  useUserPopoverStore.getState().open({ userId: user.id, anchorRect: element.getBoundingClientRect(), fallbackUser: user });
}

interface VoiceParticipantListItemProps {
  user: VoiceRowUser;
  isSpeaking?: boolean;
  isMicrophoneEnabled?: boolean;
  isSpeakerEnabled?: boolean;
}

/** A participant row with the listener's own mute and the server's mute of that person. */
export function VoiceParticipantListItem({ user, ...flags }: VoiceParticipantListItemProps) {
  const locallyMuted = useUserSettingsStore((s) => s.settings.livekit.participantMuted[user.id] === true);
  const forceMuted = useMemberVoiceMuted(user.id);
  return (
    <VoiceParticipantRow
      user={user}
      {...flags}
      locallyMuted={locallyMuted}
      forceMuted={forceMuted}
      onClick={(event) => openParticipantPopover(user, event.currentTarget)}
    />
  );
}
