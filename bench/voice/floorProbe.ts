// What bench/voice loads into an empty web view: only livekit-client. As the floor it joins the
// call, publishes the fake microphone and plays every remote track; as the speakers it joins
// several participants that take turns speaking the fake microphone's speech (their engine's
// Opus encoder sets the audio level of every packet, so the media server announces speakers).
import { LocalAudioTrack, Room, RoomEvent, Track } from 'livekit-client';

const rooms: Room[] = [];
let turns: ReturnType<typeof setInterval> | null = null;

const microphone = async () => (await navigator.mediaDevices.getUserMedia({ audio: true })).getAudioTracks()[0];

/** The floor: one participant that publishes the microphone and plays what it receives. */
export async function join(url: string, token: string): Promise<void> {
  const room = new Room();
  room.on(RoomEvent.TrackSubscribed, (track) => {
    if (track.kind === Track.Kind.Audio) document.body.append(track.attach());
  });
  await room.connect(url, token);
  await room.localParticipant.publishTrack(new LocalAudioTrack(await microphone()), { source: Track.Source.Microphone });
  rooms.push(room);
}

/** The speakers: one participant per token, each speaking in its turn of `turnMs`. */
export async function speak(url: string, tokens: string[], turnMs: number): Promise<void> {
  const source = await microphone();
  const voices: MediaStreamTrack[] = [];
  for (const token of tokens) {
    const room = new Room();
    await room.connect(url, token);
    const voice = source.clone();
    voice.enabled = false;
    await room.localParticipant.publishTrack(new LocalAudioTrack(voice), { source: Track.Source.Microphone, dtx: false });
    voices.push(voice);
    rooms.push(room);
  }
  let turn = 0;
  turns = setInterval(() => {
    voices.forEach((voice, i) => (voice.enabled = i === turn % voices.length));
    turn += 1;
  }, turnMs);
}

/** Audio packets received so far over every room. */
export async function packetsReceived(): Promise<number> {
  let packets = 0;
  for (const room of rooms) {
    for (const remote of room.remoteParticipants.values()) {
      for (const publication of remote.audioTrackPublications.values()) {
        (await publication.track?.getRTCStatsReport())?.forEach((stat) => {
          if (stat.type === 'inbound-rtp') packets += stat.packetsReceived ?? 0;
        });
      }
    }
  }
  return packets;
}

export async function leave(): Promise<void> {
  if (turns) clearInterval(turns);
  turns = null;
  for (const room of rooms.splice(0)) await room.disconnect();
  for (const element of document.querySelectorAll('audio')) element.remove();
}
