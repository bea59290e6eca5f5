// What the media e2e test loads into the page: voice SDK sessions, each its own Room with the
// fake microphone published, and what they measure.
import { DisconnectReason, Room, RoomEvent, Track } from 'livekit-client';

interface Session {
  room: Room;
  disconnectReason?: DisconnectReason;
  /** Identities this session saw as active speakers, ever. */
  spoke: Set<string>;
}

const sessions = new Map<string, Session>();

function session(name: string): Session {
  const found = sessions.get(name);
  if (!found) throw new Error(`no session ${name}`);
  return found;
}

/** Joins a room with the token and publishes the microphone. Answers the local participant's sid. */
export async function join(name: string, url: string, token: string): Promise<string> {
  const room = new Room({ dynacast: true });
  const entry: Session = { room, spoke: new Set() };
  sessions.set(name, entry);
  room.on(RoomEvent.Disconnected, (reason) => (entry.disconnectReason = reason));
  room.on(RoomEvent.ActiveSpeakersChanged, (speakers) => speakers.forEach((speaker) => entry.spoke.add(speaker.identity)));
  await room.connect(url, token);
  await room.localParticipant.setMicrophoneEnabled(true);
  return room.localParticipant.sid;
}

/** Bytes of audio received so far from each remote participant, by identity. */
export async function inboundAudioBytes(name: string): Promise<Record<string, number>> {
  const bytes: Record<string, number> = {};
  for (const participant of session(name).room.remoteParticipants.values()) {
    let total = 0;
    for (const publication of participant.audioTrackPublications.values()) {
      const report = await publication.track?.getRTCStatsReport();
      report?.forEach((stat) => {
        if (stat.type === 'inbound-rtp' && stat.kind === 'audio') total += stat.bytesReceived ?? 0;
      });
    }
    bytes[participant.identity] = total;
  }
  return bytes;
}

export function status(name: string) {
  const { room, disconnectReason, spoke } = session(name);
  return {
    state: room.state,
    disconnectReason,
    remotes: [...room.remoteParticipants.values()].map((p) => ({
      identity: p.identity,
      attributes: { ...p.attributes },
      microphoneMuted: p.getTrackPublication(Track.Source.Microphone)?.isMuted ?? null,
    })),
    spoke: [...spoke],
  };
}

export async function setAttributes(name: string, attributes: Record<string, string>): Promise<void> {
  await session(name).room.localParticipant.setAttributes(attributes);
}

export async function muteMicrophone(name: string, muted: boolean): Promise<void> {
  await session(name).room.localParticipant.setMicrophoneEnabled(!muted);
}

export async function leaveAll(): Promise<void> {
  for (const { room } of sessions.values()) await room.disconnect();
  sessions.clear();
}
