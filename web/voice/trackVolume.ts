import type { LivekitSettings } from '../platform/settings/userSettingsSchema';
import { isRelayParticipant, relaySourceIdentity } from './relayParticipants';

// How loud a remote voice plays: the speaker switch, the room kind's base volume, and the
// listener's own volume and mute for the person speaking (stored by identity, so they follow
// that person into every room).

export type VolumeSettings = Pick<
  LivekitSettings,
  'speakerEnabled' | 'speakerVolume' | 'participantVolumes' | 'participantMuted' | 'globalVoiceVolume' | 'groupVoiceVolume'
>;

interface ParticipantLike {
  identity: string;
  metadata?: string;
}

const serverPercent = (percents: Record<string, number>, serverId: string) => (percents[serverId] ?? 100) / 100;

function scaled(settings: VolumeSettings, base: number, key: string | undefined): number {
  const muted = key !== undefined && settings.participantMuted[key] === true;
  if (!settings.speakerEnabled || muted) return 0;
  const factor = key === undefined ? 1 : (settings.participantVolumes[key] ?? 1);
  return Math.min(1, base * factor);
}

/** A main-room track; relays play at the server's global voice volume, as loud as the person they carry. */
export function mainRoomTrackVolume(settings: VolumeSettings, serverId: string, participant: ParticipantLike): number {
  if (isRelayParticipant(participant)) return scaled(settings, serverPercent(settings.globalVoiceVolume, serverId), relaySourceIdentity(participant));
  return scaled(settings, settings.speakerVolume / 100, participant.identity);
}

export const groupVoiceTrackVolume = (settings: VolumeSettings, serverId: string, identity: string): number =>
  scaled(settings, serverPercent(settings.groupVoiceVolume, serverId), identity);
