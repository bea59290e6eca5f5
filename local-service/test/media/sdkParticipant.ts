import { FfiRequest, livekitFfiRequest } from '@livekit/rtc-ffi-bindings';
import {
  AudioFrame,
  AudioSource,
  AudioStream,
  LocalAudioTrack,
  Room,
  RoomEvent,
  TrackKind,
  TrackPublishOptions,
  TrackSource,
  type RemoteParticipant,
  type RemoteTrack,
} from '@livekit/rtc-node';

// A participant of the SDK for Node: a client of the media server we did not write (native, over
// the real protocol, with its own WebRTC), with the SDK's default room options.

const SAMPLE_RATE = 48_000;
export const TONE_HZ = 440;
export const TONE_TOLERANCE_HZ = 20;
// Frames of 100 ms each way: ten participants hearing nine each are a lot of frames for one
// process, and a tone needs no finer grain.
const FRAME_MS = 100;
// The source takes audio in blocks of 10 ms.
const BLOCK_SAMPLES = SAMPLE_RATE / 100;
const AUDIBLE_RMS = 0.02;
// How far ahead of the clock the tone is queued in the source (which holds a second).
const TONE_LEAD_MS = 400;
// What is heard is analysed at 8 kHz: plenty for a 440 Hz tone, and six times fewer samples to
// look at in the process that also runs the server.
const LISTEN_RATE = 8_000;

/** Its room, the tone it speaks while it publishes, and what it hears of the others. */
export class SdkParticipant {
  readonly room = new Room();
  private track: LocalAudioTrack | undefined;
  private source: AudioSource | undefined;
  /** Loudest RMS (0..1) and frequency of the last half second heard from each remote track. */
  readonly heard = new Map<string, { rms: number; hz: number }>();
  private readonly streams = new Set<AudioStream>();

  /** Without `listens`, what arrives is not decoded: a speaker that costs the process less. */
  constructor(
    readonly identity: string,
    { listens = true } = {},
  ) {
    this.room.on(RoomEvent.TrackSubscribed, (track, _publication, participant) => {
      if (listens && track.kind === TrackKind.KIND_AUDIO) void this.listen(track, participant);
    });
  }

  async join(url: string, token: string): Promise<this> {
    await this.room.connect(url, token);
    return this;
  }

  async speak(): Promise<string> {
    const source = (this.source = new AudioSource(SAMPLE_RATE, 1));
    this.track = LocalAudioTrack.createAudioTrack('microphone', source);
    const options = new TrackPublishOptions();
    options.source = TrackSource.SOURCE_MICROPHONE;
    const publication = await this.room.localParticipant!.publishTrack(this.track, options);
    this.tone(source);
    return publication.sid!;
  }

  /** Mutes or unmutes the published track the way the SDK's own mute does (its JS wrapper has no method for it yet). */
  mute(muted: boolean): void {
    livekitFfiRequest(new FfiRequest({ message: { case: 'localTrackMute', value: { trackHandle: this.track!.ffi_handle.handle, mute: muted } } }).toBinary());
  }

  async unpublish(sid: string): Promise<void> {
    await this.room.localParticipant!.unpublishTrack(sid);
    await this.source?.close();
    this.source = undefined;
  }

  remote(identity: string): RemoteParticipant | undefined {
    return [...this.room.remoteParticipants.values()].find((participant) => participant.identity === identity);
  }

  /** Whether the remote participant is audible now. */
  hears(identity: string): boolean {
    return (this.heard.get(identity)?.rms ?? 0) > AUDIBLE_RMS;
  }

  /** Whether the remote participant is heard now as the tone the participants speak. */
  hearsTone(identity: string): boolean {
    const heard = this.heard.get(identity);
    return heard !== undefined && heard.rms > AUDIBLE_RMS && Math.abs(heard.hz - TONE_HZ) < TONE_TOLERANCE_HZ;
  }

  async leave(): Promise<void> {
    await this.source?.close();
    this.source = undefined;
    for (const stream of this.streams) await stream.cancel().catch(() => undefined);
    await this.room.disconnect();
  }

  /**
   * The tone, kept a little ahead of the clock in the source's queue: this process also runs the
   * server and decodes what ten participants hear, and a timer that fires late must not leave the
   * source to fill the gap with silence. Audio a long stall left behind is skipped, not queued.
   */
  private tone(source: AudioSource): void {
    const started = performance.now();
    let written = 0;
    let capturing = Promise.resolve();
    const topUp = () => {
      if (this.source !== source) {
        clearInterval(timer);
        return;
      }
      const due = Math.floor(((performance.now() - started + TONE_LEAD_MS) * SAMPLE_RATE) / 1000);
      written = Math.max(written, due - (2 * TONE_LEAD_MS * SAMPLE_RATE) / 1000);
      const count = Math.floor((due - written) / BLOCK_SAMPLES) * BLOCK_SAMPLES;
      if (count === 0) return;
      const samples = new Int16Array(count);
      // A sine at a quarter of full scale.
      for (let i = 0; i < count; i++) samples[i] = Math.round(8192 * Math.sin((2 * Math.PI * TONE_HZ * (written + i)) / SAMPLE_RATE));
      written += count;
      // One capture after another, so that the blocks reach the source in order.
      capturing = capturing.then(() => source.captureFrame(new AudioFrame(samples, SAMPLE_RATE, 1, count))).catch(() => undefined);
    };
    const timer = setInterval(topUp, FRAME_MS);
    topUp();
  }

  private async listen(track: RemoteTrack, participant: RemoteParticipant): Promise<void> {
    const stream = new AudioStream(track, { sampleRate: LISTEN_RATE, numChannels: 1, frameSizeMs: FRAME_MS });
    this.streams.add(stream);
    const reader = stream.getReader();
    let window: number[] = [];
    try {
      for (;;) {
        const { value: frame } = await reader.read();
        if (!frame) return;
        for (const sample of frame.data) window.push(sample / 32768);
        if (window.length < LISTEN_RATE / 2) continue;
        const rms = Math.sqrt(window.reduce((sum, s) => sum + s * s, 0) / window.length);
        let crossings = 0;
        for (let i = 1; i < window.length; i++) if (window[i - 1] < 0 !== window[i] < 0) crossings++;
        this.heard.set(participant.identity, { rms, hz: crossings / 2 / (window.length / LISTEN_RATE) });
        window = [];
      }
    } finally {
      this.streams.delete(stream);
    }
  }
}
