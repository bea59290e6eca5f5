import { AudioTrack, RoomContext, useConnectionState, useRoomContext, useTracks, type TrackReference } from '@livekit/components-react';
import { ConnectionState, Track } from 'livekit-client';
import { useUserSettingsStore } from '../platform/settings/useUserSettingsStore';
import { getGroupVoiceRoom } from './groupVoiceRoom';
import { groupVoiceTrackVolume, mainRoomTrackVolume } from './trackVolume';
import { parseVoiceRoomName } from './voiceRoomName';

// The hidden audio elements that play the other participants of the two rooms.

const MAIN_SOURCES = [Track.Source.Microphone, Track.Source.ScreenShareAudio, Track.Source.Unknown];
const GROUP_SOURCES = [Track.Source.Microphone, Track.Source.Unknown];

function useRemoteAudioTracks(sources: Track.Source[]): TrackReference[] {
  const tracks = useTracks(sources, { onlySubscribed: true });
  return tracks.filter(
    (ref): ref is TrackReference => !ref.participant.isLocal && ref.publication?.kind === Track.Kind.Audio && ref.publication.track !== undefined,
  );
}

const trackKey = (ref: TrackReference) => `${ref.participant.identity}-${ref.publication.trackSid}`;

/** Plays the main room's remote voices at the listener's volumes. */
export function MainRoomAudioRenderer() {
  const room = useRoomContext();
  const tracks = useRemoteAudioTracks(MAIN_SOURCES);
  const settings = useUserSettingsStore((s) => s.settings.livekit);
  const serverId = parseVoiceRoomName(room.name)?.serverId ?? '';
  return (
    <div hidden data-voice-audio="main">
      {tracks.map((ref) => (
        <AudioTrack key={trackKey(ref)} trackRef={ref} volume={mainRoomTrackVolume(settings, serverId, ref.participant)} data-identity={ref.participant.identity} />
      ))}
    </div>
  );
}

/** Plays the group-voice room's voices at the server's group voice volume; nothing while it is disconnected. */
export function GroupVoiceAudioRenderer() {
  const room = useRoomContext();
  const state = useConnectionState(room);
  const tracks = useRemoteAudioTracks(GROUP_SOURCES);
  const settings = useUserSettingsStore((s) => s.settings.livekit);
  if (state !== ConnectionState.Connected) return null;
  const serverId = parseVoiceRoomName(room.name)?.serverId ?? '';
  return (
    <div hidden data-voice-audio="group">
      {tracks.map((ref) => (
        <AudioTrack key={trackKey(ref)} trackRef={ref} volume={groupVoiceTrackVolume(settings, serverId, ref.participant.identity)} data-identity={ref.participant.identity} />
      ))}
    </div>
  );
}

export function GroupVoiceAudioHost() {
  return (
    <RoomContext.Provider value={getGroupVoiceRoom()}>
      <GroupVoiceAudioRenderer />
    </RoomContext.Provider>
  );
}
