// Binds the user's microphone and speaker settings to the main voice room: while the room is
// connected the adapter captures the chosen microphone, runs it through its own audio graph
// (noise suppression, delay, voice-activity gate, volume / push-to-talk gain, primary-mic gate),
// publishes the graph's output as the room's microphone and keeps all of it in step with the
// settings, devices and permissions, falling back step by step when something fails.
import {
  ConnectionState,
  LocalAudioTrack,
  ParticipantEvent,
  RoomEvent,
  Track,
  type AudioCaptureOptions,
  type RemoteParticipant,
  type Room,
  type TrackPublishOptions,
} from 'livekit-client';
import { SOUND_URLS } from '../../assets/sounds';
import { useUserSettingsStore, type NoiseSuppressionStatus } from '../../platform/settings/useUserSettingsStore';
import type { LivekitSettings } from '../../platform/settings/userSettingsSchema';
import { getGroupVoiceRoom } from '../groupVoiceRoom';
import { holdVoiceAudioContext, voiceAudioContext, VOICE_SAMPLE_RATE } from '../noise/audioContext';
import { createNoiseSuppressionNode, crossfadeDryWet, isRnnoiseMode, setNoiseSuppressionAwake, type NoiseSuppressionHandle } from '../noise/noiseSuppression';
import { isRelayParticipant } from '../relayParticipants';
import { createVadDetector, type VadDetector } from '../vad/vadDetector';
import { applyVadDelay as rampVadDelay, setVadGate as rampVadGate, VAD_MAX_DELAY_SEC, vadDelaySeconds, vadGateActive } from '../vad/vadGate';
import {
  acquireCaptureStream as openCapture,
  buildMicState,
  captureConfigKey,
  micCaptureConstraints,
  micInput,
  publishConfigKey,
  type MicInput,
  type MicState,
} from './micCapture';
import { groupTalking, setGroupMicrophoneSender } from './groupMicrophone';
import { analyserRms, setSpeakingLevelReader } from './localSpeaking';
import { createMicSync, micAction } from './micStateSync';
import { outputSelectionSupported, playOnOutput } from './outputDevice';
import { onPrimaryMicGateChange, primaryMicGate } from './primaryMicGate';
import { listenPushToTalk, pushToTalkActive } from './pushToTalk';
import { voiceErrorCode } from './voiceErrorCode';

const MAX_MIC_BITRATE = 64_000;
const PRIMARY_GATE_TC = 0.01;
const METER_FFT_SIZE = 256;

const settingsStore = () => useUserSettingsStore.getState();
const setNsStatus = (status: NoiseSuppressionStatus) => settingsStore().setNoiseSuppressionStatus(status);

export class LiveKitAudioAdapter {
  private room: Room | null = null;
  private storeUnsubscribers: Array<() => void> = [];
  private roomEventCleanup: (() => void) | null = null;
  private audioContext: AudioContext | null = null;
  /** Keeps the call's context running while a graph or a detector uses it. */
  private releaseAudioContext: (() => void) | null = null;
  private gainNode: GainNode | null = null;
  private meterNode: AnalyserNode | null = null;
  /** What the group-voice room gets: the gated sound at the microphone volume while the group key is held. */
  private groupGainNode: GainNode | null = null;
  private groupDestination: MediaStreamAudioDestinationNode | null = null;
  private groupTrack: LocalAudioTrack | null = null;
  private vadGainNode: GainNode | null = null;
  private suppressGainNode: GainNode | null = null;
  private primaryMicGateUnsub: (() => void) | null = null;
  private delayNode: DelayNode | null = null;
  private sourceNode: MediaStreamAudioSourceNode | null = null;
  private destinationNode: MediaStreamAudioDestinationNode | null = null;
  private originalStream: MediaStream | null = null;
  private nsHandle: NoiseSuppressionHandle | null = null;
  private nsDryGain: GainNode | null = null;
  private nsWetGain: GainNode | null = null;
  private nsAppliedMode: string | null = null;
  private nsInitToken = 0;
  private nsWetEngaged = false;
  private lastCaptureInput: MicInput | null = null;
  private micTrackEndedCleanup: (() => void) | null = null;
  private vadInstance: VadDetector | null = null;
  /** The detector has been started: the gate follows its speech events. */
  private vadListening = false;
  private vadInitToken = 0;
  /** A detector is being made for the current capture. */
  private vadStarting = false;
  private appliedMicState: MicState | null = null;
  /** The waiting state and the running application. */
  private readonly micSync = createMicSync((state) => this.applyMicState(state));
  private pttUnsubscribe: (() => void) | null = null;
  // What the gains say, kept so that a microphone the SDK opened by itself (bypassing the
  // graph) is muted exactly when the graph would carry silence.
  private pttTalking = false;
  private vadGateOpen = true;
  private primarySuppressed = false;
  private groupTalking = false;
  private sdkMicTrack: LocalAudioTrack | null = null;

  attach(room: Room): void {
    if (this.room) this.detach();
    this.room = room;
    this.applyInitialSettings();
    this.subscribeToStore();
    this.subscribeToRoomEvents();
    this.subscribeToPrimaryMicGate();
    this.groupTalking = groupTalking();
    setGroupMicrophoneSender((talking) => this.sendToGroup(talking));
  }

  detach(): void {
    if (!this.room) return;
    for (const unsubscribe of this.storeUnsubscribers) unsubscribe();
    this.storeUnsubscribers = [];
    this.roomEventCleanup?.();
    this.roomEventCleanup = null;
    this.primaryMicGateUnsub?.();
    this.primaryMicGateUnsub = null;
    setGroupMicrophoneSender(null);
    this.cleanupPtt();
    this.cleanupAudioProcessing();
    this.nsHandle?.destroy();
    this.nsHandle = null;
    setNsStatus('idle');
    this.audioContext = null;
    this.appliedMicState = null;
    this.micSync.clear();
    this.room = null;
  }

  get lk(): LivekitSettings {
    return settingsStore().settings.livekit;
  }

  /** Settles when no microphone state is being applied (tests and benchmarks wait for it). */
  whenMicSettled(): Promise<void> {
    return this.micSync.idle();
  }

  private applyInitialSettings(): void {
    const lk = this.lk;
    this.applySpeakerDevice(lk.speakerOutputDeviceId);
    this.updateRoomOptions();
    this.scheduleMicSync(this.buildMicState(lk));
    this.setupPtt(lk.microphoneActivationMode, lk.microphonePushToTalkKey);
  }

  private subscribeToStore(): void {
    const on = <T>(select: (lk: LivekitSettings) => T, react: (value: T) => void) =>
      this.storeUnsubscribers.push(useUserSettingsStore.subscribe((state) => select(state.settings.livekit), react));
    const syncMic = () => this.scheduleMicSync(this.buildMicState(this.lk));
    on((lk) => lk.speakerOutputDeviceId, (id) => this.applySpeakerDevice(id));
    on((lk) => lk.microphoneEnabled, syncMic);
    on((lk) => this.computeCaptureKey(lk), syncMic);
    on((lk) => this.computePublishKey(lk), syncMic);
    on(
      (lk) => lk.microphoneVolume,
      (volume) => {
        this.applyMicGain(volume);
        this.applyGroupGain();
      },
    );
    on(
      (lk) => lk.microphoneActivationMode,
      (mode) => {
        this.setupPtt(mode, this.lk.microphonePushToTalkKey);
        void this.applyVadSettings();
      },
    );
    on((lk) => lk.microphonePushToTalkKey, (key) => this.setupPtt(this.lk.microphoneActivationMode, key));
    on((lk) => lk.microphoneVadEnabled, () => void this.applyVadSettings());
    on((lk) => lk.microphoneThreshold, () => void this.applyVadSettings());
    on((lk) => lk.microphoneNoiseSuppression, () => void this.applyNoiseSuppression());
  }

  private subscribeToRoomEvents(): void {
    const room = this.room;
    if (!room) return;
    const joined = (participant: RemoteParticipant) => {
      if (!isRelayParticipant(participant) && this.lk.soundJoinEnabled) this.playSound(SOUND_URLS.join);
    };
    const left = (participant: RemoteParticipant) => {
      if (isRelayParticipant(participant)) return;
      if (this.lk.soundLeaveEnabled) this.playSound(SOUND_URLS.leave);
      settingsStore().removeParticipantVolume(participant.identity);
    };
    const deviceError = (error: Error) => {
      console.error('[LiveKitAudioAdapter] media device error:', error);
      settingsStore().setLivekitError(voiceErrorCode(error));
    };
    const permissionsChanged = (previous?: { canPublish?: boolean }) => {
      const mayPublish = room.localParticipant.permissions?.canPublish ?? false;
      if (!mayPublish && previous?.canPublish !== false) {
        this.cleanupAudioProcessing();
        this.appliedMicState = null;
      } else if (mayPublish && !previous?.canPublish) {
        this.scheduleMicSync(this.buildMicState(this.lk));
      }
    };
    const devicesChanged = () => {
      this.applySpeakerDevice(this.lk.speakerOutputDeviceId);
      if (this.appliedMicState) this.appliedMicState = { ...this.appliedMicState, captureConfigKey: '' };
      this.scheduleMicSync(this.buildMicState(this.lk));
    };
    room.on(RoomEvent.ParticipantConnected, joined);
    room.on(RoomEvent.ParticipantDisconnected, left);
    room.on(RoomEvent.MediaDevicesError, deviceError);
    room.localParticipant.on(ParticipantEvent.ParticipantPermissionsChanged, permissionsChanged);
    room.on(RoomEvent.MediaDevicesChanged, devicesChanged);
    this.roomEventCleanup = () => {
      room.off(RoomEvent.ParticipantConnected, joined);
      room.off(RoomEvent.ParticipantDisconnected, left);
      room.off(RoomEvent.MediaDevicesError, deviceError);
      room.localParticipant.off(ParticipantEvent.ParticipantPermissionsChanged, permissionsChanged);
      room.off(RoomEvent.MediaDevicesChanged, devicesChanged);
    };
  }

  private subscribeToPrimaryMicGate(): void {
    this.applyPrimaryMicSuppression(primaryMicGate());
    this.primaryMicGateUnsub = onPrimaryMicGateChange((suppressed) => this.applyPrimaryMicSuppression(suppressed));
  }

  private applyPrimaryMicSuppression(suppressed: boolean): void {
    this.primarySuppressed = suppressed;
    if (this.suppressGainNode && this.audioContext) {
      this.suppressGainNode.gain.setTargetAtTime(suppressed ? 0 : 1, this.audioContext.currentTime, PRIMARY_GATE_TC);
    }
    this.syncSdkMicMute();
  }

  private applySpeakerDevice(deviceId: string): void {
    const room = this.room;
    if (!room || !outputSelectionSupported()) return;
    room.switchActiveDevice('audiooutput', deviceId).catch(() => {
      if (deviceId !== 'default') room.switchActiveDevice('audiooutput', 'default').catch(() => undefined);
    });
  }

  private playSound(url: string): void {
    const { speakerEnabled, speakerVolume, speakerOutputDeviceId } = this.lk;
    if (!speakerEnabled) return;
    const audio = new Audio(url);
    audio.volume = speakerVolume / 100;
    playOnOutput(audio, speakerOutputDeviceId).catch(() => undefined);
  }

  private nsInput(settings: LivekitSettings): MicInput {
    return micInput(settings);
  }

  private computeCaptureKey(settings: LivekitSettings): string {
    return captureConfigKey(this.nsInput(settings));
  }

  private computePublishKey(settings: LivekitSettings): string {
    return publishConfigKey(settings);
  }

  private buildMicState(settings: LivekitSettings): MicState {
    return buildMicState(settings);
  }

  private getCaptureOptions(): AudioCaptureOptions {
    return micCaptureConstraints(this.nsInput(this.lk)) as AudioCaptureOptions;
  }

  /** What the SDK's own microphone is opened with: the engine's noise suppression stands in for RNNoise. */
  private getFallbackCaptureOptions(): AudioCaptureOptions {
    const options = this.getCaptureOptions();
    return isRnnoiseMode(this.lk.microphoneNoiseSuppression) ? { ...options, noiseSuppression: true } : options;
  }

  private getPublishOptions(): TrackPublishOptions {
    return { dtx: this.lk.microphoneCodecDtx, audioPreset: { maxBitrate: MAX_MIC_BITRATE } };
  }

  /** For a fallback that bypasses the graph: RNNoise is not in use. */
  markNoiseSuppressionBypassed(): void {
    if (isRnnoiseMode(this.lk.microphoneNoiseSuppression)) setNsStatus('error');
  }

  private updateRoomOptions(): void {
    const options = this.room?.options;
    if (!options) return;
    options.audioCaptureDefaults = { ...options.audioCaptureDefaults, ...this.getCaptureOptions() };
    options.publishDefaults = { ...options.publishDefaults, ...this.getPublishOptions() };
  }

  /** Tears the graph down and lets the context sleep; the RNNoise node in it stays for the next build. */
  private cleanupAudioProcessing(): void {
    this.nsInitToken += 1;
    this.vadInitToken += 1;
    this.dropVad();
    this.micTrackEndedCleanup?.();
    this.micTrackEndedCleanup = null;
    this.detachNsNode();
    this.nsAppliedMode = null;
    this.nsWetEngaged = false;
    this.nsDryGain?.disconnect();
    this.nsWetGain?.disconnect();
    this.nsDryGain = this.nsWetGain = null;
    this.originalStream?.getTracks().forEach((track) => track.stop());
    this.originalStream = null;
    setSpeakingLevelReader(null);
    this.withdrawGroupTrack();
    const nodes = [this.sourceNode, this.delayNode, this.vadGainNode, this.gainNode, this.suppressGainNode, this.destinationNode, this.meterNode, this.groupGainNode, this.groupDestination];
    for (const node of nodes) node?.disconnect();
    this.sourceNode = this.delayNode = this.vadGainNode = this.gainNode = this.suppressGainNode = this.destinationNode = null;
    this.meterNode = this.groupGainNode = this.groupDestination = null;
    this.sdkMicTrack = null;
    this.releaseAudioContext?.();
    this.releaseAudioContext = null;
  }

  /** The call's context, kept running until the graph is torn down. */
  private ensureAudioContext(): AudioContext {
    const context = voiceAudioContext();
    if (context !== this.audioContext) {
      // A context that went away took the RNNoise node with it.
      this.nsHandle?.destroy();
      this.nsHandle = null;
      this.audioContext = context;
    }
    this.releaseAudioContext ??= holdVoiceAudioContext();
    return context;
  }

  /** Builds the graph on a new capture and answers the track to publish. */
  private async createProcessedTrack(): Promise<MediaStreamTrack> {
    this.cleanupAudioProcessing();
    const capture = await this.acquireCaptureStream();
    if (!this.room) {
      // Detached while the microphone opened: nothing may outlive the attachment.
      capture.getTracks().forEach((track) => track.stop());
      throw new Error('[LiveKitAudioAdapter] detached');
    }
    this.originalStream = capture;
    this.watchMicTrack(capture);
    const context = this.ensureAudioContext();
    const lk = this.lk;
    const ptt = pushToTalkActive(lk.microphoneActivationMode, lk.microphonePushToTalkKey);
    this.sourceNode = new MediaStreamAudioSourceNode(context, { mediaStream: capture });
    this.nsDryGain = new GainNode(context, { gain: 1 });
    this.nsWetGain = new GainNode(context, { gain: 0 });
    this.delayNode = new DelayNode(context, { maxDelayTime: VAD_MAX_DELAY_SEC });
    this.vadGainNode = new GainNode(context, { gain: 1 });
    this.vadGateOpen = true;
    this.gainNode = new GainNode(context, { gain: ptt && !this.pttTalking ? 0 : lk.microphoneVolume / 100 });
    this.suppressGainNode = new GainNode(context, { gain: this.primarySuppressed ? 0 : 1 });
    this.destinationNode = new MediaStreamAudioDestinationNode(context);
    this.meterNode = new AnalyserNode(context, { fftSize: METER_FFT_SIZE });
    this.groupGainNode = new GainNode(context, { gain: this.groupGain() });
    this.sourceNode.connect(this.nsDryGain).connect(this.delayNode);
    this.nsWetGain.connect(this.delayNode);
    this.delayNode.connect(this.vadGainNode).connect(this.gainNode).connect(this.suppressGainNode).connect(this.destinationNode);
    this.suppressGainNode.connect(this.meterNode);
    this.vadGainNode.connect(this.groupGainNode);
    const meter = this.meterNode;
    const samples = new Float32Array(METER_FFT_SIZE);
    setSpeakingLevelReader(() => analyserRms(meter, samples));
    this.applyVadDelay(true);
    return this.destinationNode.stream.getAudioTracks()[0];
  }

  /**
   * Opens the microphone of the settings, else the last working one, else the default one. A
   * fallback serves this session only: the saved choice stays, and is tried again when the
   * devices change.
   */
  private async acquireCaptureStream(): Promise<MediaStream> {
    const opened = await openCapture(this.nsInput(this.lk), this.lastCaptureInput);
    this.lastCaptureInput = opened.input;
    if (opened.fellBack) settingsStore().setLivekitWarning('InputDeviceFallback');
    return opened.stream;
  }

  private watchMicTrack(stream: MediaStream): void {
    this.micTrackEndedCleanup?.();
    const track = stream.getAudioTracks()[0];
    if (!track) return;
    const ended = () => {
      console.warn('[LiveKitAudioAdapter] микрофонный трек завершился');
      settingsStore().setLivekitError('MicrophoneTrackEnded');
      if (this.appliedMicState) this.appliedMicState = { ...this.appliedMicState, captureConfigKey: '' };
      this.scheduleMicSync(this.buildMicState(this.lk));
    };
    track.addEventListener('ended', ended);
    this.micTrackEndedCleanup = () => track.removeEventListener('ended', ended);
  }

  // --- noise suppression ---

  private detachNsNode(): void {
    const handle = this.nsHandle;
    if (!handle) return;
    handle.node.onprocessorerror = null;
    try {
      this.sourceNode?.disconnect(handle.node);
    } catch {
      // not connected
    }
    handle.node.disconnect();
  }

  private crossfadeNs(wet: boolean): void {
    if (this.audioContext && this.nsDryGain && this.nsWetGain) crossfadeDryWet(this.audioContext, this.nsDryGain, this.nsWetGain, wet);
    this.nsWetEngaged = wet;
    this.applyVadDelay(false);
  }

  async applyNoiseSuppression(): Promise<void> {
    const mode = this.lk.microphoneNoiseSuppression;
    if (this.nsAppliedMode === mode) return;
    const token = ++this.nsInitToken;
    this.crossfadeNs(false);
    this.nsAppliedMode = mode;
    if (!isRnnoiseMode(mode)) {
      this.detachNsNode();
      setNsStatus('idle');
      return;
    }
    const context = this.audioContext;
    if (!context || !this.nsWetGain || !this.sourceNode) return;
    if (context.sampleRate !== VOICE_SAMPLE_RATE) {
      console.warn(`[LiveKitAudioAdapter] контекст на ${context.sampleRate} Гц вместо 48000 — ML-шумодав отключён`);
      setNsStatus('error');
      return;
    }
    if (!this.nsHandle) {
      setNsStatus('loading');
      let created: NoiseSuppressionHandle;
      try {
        created = await createNoiseSuppressionNode(context);
      } catch (error) {
        console.warn('[LiveKitAudioAdapter] не удалось создать шумодав', error);
        if (token === this.nsInitToken) setNsStatus('error');
        return;
      }
      if (token !== this.nsInitToken || context !== this.audioContext) {
        created.destroy();
        return;
      }
      this.nsHandle = created;
    }
    const handle = this.nsHandle;
    const { sourceNode, nsWetGain } = this;
    if (!sourceNode || !nsWetGain) return;
    handle.node.onprocessorerror = () => {
      console.warn('[LiveKitAudioAdapter] processorerror шумодава — откат на dry');
      this.crossfadeNs(false);
      setNsStatus('error');
    };
    sourceNode.connect(handle.node);
    handle.node.connect(nsWetGain);
    try {
      await handle.ready;
    } catch (error) {
      console.warn('[LiveKitAudioAdapter] шумодав не вышел в готовность', error);
      if (token !== this.nsInitToken) return;
      this.detachNsNode();
      handle.destroy();
      this.nsHandle = null;
      setNsStatus('error');
      return;
    }
    if (token !== this.nsInitToken) return;
    this.crossfadeNs(true);
    this.updateSleep();
    setNsStatus('ready');
  }

  /** Whether anything the microphone hears can go out now (a released push-to-talk key sends nothing). */
  private canSend(): boolean {
    const lk = this.lk;
    return !pushToTalkActive(lk.microphoneActivationMode, lk.microphonePushToTalkKey) || this.pttTalking || this.groupTalking;
  }

  /** Noise suppression sleeps while nothing can be sent and wakes with the next render quantum. */
  private updateSleep(): void {
    if (this.nsHandle && this.audioContext) setNoiseSuppressionAwake(this.nsHandle, this.audioContext, this.canSend());
  }

  // --- group voice ---

  private groupGain(): number {
    return this.groupTalking ? this.lk.microphoneVolume / 100 : 0;
  }

  private applyGroupGain(): void {
    if (this.groupGainNode && this.audioContext) this.groupGainNode.gain.setTargetAtTime(this.groupGain(), this.audioContext.currentTime, PRIMARY_GATE_TC);
  }

  /** The group key pressed or released: the graph's gated sound goes to the group-voice room, or stops. */
  private async sendToGroup(talking: boolean): Promise<void> {
    this.groupTalking = talking;
    this.applyGroupGain();
    this.updateSleep();
    const room = getGroupVoiceRoom();
    const published = room.localParticipant.getTrackPublication(Track.Source.Microphone)?.track;
    if (!talking) {
      if (published === this.groupTrack) await this.groupTrack?.mute();
      return;
    }
    const context = this.audioContext;
    if (!this.groupGainNode || !context || room.state !== ConnectionState.Connected) return;
    if (this.groupTrack && published === this.groupTrack) {
      await this.groupTrack.unmute();
      return;
    }
    this.groupDestination?.disconnect();
    this.groupDestination = new MediaStreamAudioDestinationNode(context);
    this.groupGainNode.connect(this.groupDestination);
    const track = new LocalAudioTrack(this.groupDestination.stream.getAudioTracks()[0], undefined, false, context);
    this.groupTrack = track;
    await room.localParticipant.publishTrack(track, { source: Track.Source.Microphone, ...this.getPublishOptions() });
    // Released while it was being published.
    if (!this.groupTalking && this.groupTrack === track) await track.mute();
  }

  private withdrawGroupTrack(): void {
    const track = this.groupTrack;
    this.groupTrack = null;
    if (!track) return;
    const room = getGroupVoiceRoom();
    if (room.localParticipant.getTrackPublication(Track.Source.Microphone)?.track === track) {
      room.localParticipant.unpublishTrack(track, true).catch((error: unknown) => console.error('group voice mic off failed', error));
    } else {
      track.stop();
    }
  }

  // --- voice-activity gate ---

  setVadGate(open: boolean): void {
    this.vadGateOpen = open;
    if (this.vadGainNode && this.audioContext) rampVadGate(this.audioContext, this.vadGainNode, open);
    this.syncSdkMicMute();
  }

  applyVadGateFromSpeech(speaking: boolean): void {
    if (vadGateActive(this.lk)) this.setVadGate(speaking);
  }

  private applyVadDelay(immediate: boolean): void {
    if (this.delayNode && this.audioContext) {
      rampVadDelay(this.audioContext, this.delayNode, vadDelaySeconds(vadGateActive(this.lk), this.nsWetEngaged), immediate);
    }
  }

  private dropVad(): void {
    const detector = this.vadInstance;
    this.vadInstance = null;
    this.vadListening = false;
    this.vadStarting = false;
    detector?.destroy();
  }

  /**
   * Starts a new detector on the graph's capture node, or on the SDK's own microphone when the
   * graph was bypassed. Only while the gate follows it: the model runs on the page's main thread
   * ten times a second, for nothing in push-to-talk or with the detector switched off.
   */
  async initVad(): Promise<void> {
    const token = ++this.vadInitToken;
    this.dropVad();
    const input = this.sourceNode ?? this.sdkMicTrack?.mediaStreamTrack;
    if (!input || !this.room || !vadGateActive(this.lk)) return;
    this.vadStarting = true;
    let detector: VadDetector;
    try {
      detector = await createVadDetector({
        context: this.ensureAudioContext(),
        input,
        threshold: this.lk.microphoneThreshold,
        onSpeech: (speaking) => this.applyVadGateFromSpeech(speaking),
      });
    } catch (error) {
      console.error('[LiveKitAudioAdapter] Failed to initialize Silero VAD:', error);
      if (token === this.vadInitToken) {
        this.vadStarting = false;
        this.setVadGate(true);
      }
      return;
    }
    if (token !== this.vadInitToken) {
      detector.destroy();
      return;
    }
    this.vadStarting = false;
    this.vadInstance = detector;
    await this.applyVadSettings();
  }

  /**
   * Follows the voice-activity settings. Only a detector that starts listening closes the gate
   * (until it hears speech); a new threshold for one that listens leaves the gate as it is, so
   * moving the slider while talking does not cut the user off.
   */
  async applyVadSettings(): Promise<void> {
    this.applyVadDelay(false);
    const detector = this.vadInstance;
    const lk = this.lk;
    if (!detector) {
      if (vadGateActive(lk) && !this.vadStarting) await this.initVad();
      return;
    }
    detector.setThreshold(lk.microphoneThreshold);
    if (vadGateActive(lk)) {
      if (this.vadListening) return;
      this.vadListening = true;
      detector.start();
      this.setVadGate(false);
    } else {
      this.vadInitToken += 1;
      this.dropVad();
      this.setVadGate(true);
    }
  }

  /** Swaps the capture under the published track: the media connection stays as it is. */
  private async updateCaptureSource(): Promise<void> {
    const context = this.audioContext;
    if (!context || !this.nsDryGain) throw new Error('[LiveKitAudioAdapter] no graph to swap the capture of');
    this.sourceNode?.disconnect();
    this.sourceNode = null;
    this.micTrackEndedCleanup?.();
    this.micTrackEndedCleanup = null;
    this.originalStream?.getTracks().forEach((track) => track.stop());
    this.originalStream = null;
    const capture = await this.acquireCaptureStream();
    if (context !== this.audioContext || !this.nsDryGain) {
      // Torn down while the microphone opened.
      capture.getTracks().forEach((track) => track.stop());
      return;
    }
    this.sourceNode = new MediaStreamAudioSourceNode(context, { mediaStream: capture });
    this.sourceNode.connect(this.nsDryGain);
    if (this.nsHandle && isRnnoiseMode(this.lk.microphoneNoiseSuppression)) this.sourceNode.connect(this.nsHandle.node);
    this.originalStream = capture;
    this.watchMicTrack(capture);
    void this.initVad();
  }

  private getLocalMicTrack(): LocalAudioTrack | undefined {
    const track = this.room?.localParticipant.getTrackPublication(Track.Source.Microphone)?.track;
    return track instanceof LocalAudioTrack ? track : undefined;
  }

  applyMicGain(volume: number): void {
    const lk = this.lk;
    if (pushToTalkActive(lk.microphoneActivationMode, lk.microphonePushToTalkKey)) return;
    this.setMicGainNow(volume / 100);
  }

  private setMicGainNow(value: number): void {
    const gain = this.gainNode?.gain;
    if (!gain) return;
    gain.cancelScheduledValues(0);
    gain.value = value;
  }

  scheduleMicSync(state: MicState): void {
    this.micSync.schedule(state);
  }

  private async applyMicState(wanted: MicState): Promise<void> {
    const room = this.room;
    if (!room) return;
    const track = this.getLocalMicTrack();
    const graphAlive = !!this.audioContext && this.audioContext.state !== 'closed' && !!this.gainNode;
    let applied = true;
    switch (micAction(this.appliedMicState, wanted, !!track, graphAlive)) {
      case 'nothing':
        break;
      case 'unpublish':
        if (track) await room.localParticipant.unpublishTrack(track, true);
        this.cleanupAudioProcessing();
        break;
      case 'publish':
        applied = await this.publishProcessedTrack(room);
        break;
      case 'swap-capture':
        try {
          await this.updateCaptureSource();
          this.updateRoomOptions();
        } catch (error) {
          applied = await this.fallbackToSdkMicrophone(room, '[LiveKitAudioAdapter] failed to swap capture source', error);
        }
        break;
      case 'restart':
        try {
          if (track) await room.localParticipant.unpublishTrack(track, true);
          this.cleanupAudioProcessing();
        } catch (error) {
          applied = await this.fallbackToSdkMicrophone(room, '[LiveKitAudioAdapter] failed to restart mic track', error);
          break;
        }
        applied = await this.publishProcessedTrack(room);
        break;
      case 'republish':
        try {
          await room.localParticipant.unpublishTrack(track!, false);
          await room.localParticipant.publishTrack(track!, this.getPublishOptions());
        } catch (error) {
          applied = await this.fallbackToSdkMicrophone(room, '[LiveKitAudioAdapter] failed to republish mic track', error);
        }
        break;
    }
    if (this.room === room && applied) this.appliedMicState = wanted;
  }

  /** Publishes a new processed track; on failure the SDK's own microphone. Answers whether either went out. */
  private async publishProcessedTrack(room: Room): Promise<boolean> {
    let track: LocalAudioTrack | null = null;
    try {
      // A microphone publication left from before (a reconnection, the SDK's own microphone)
      // goes first, so that no stale track stays beside the new one.
      const stale = this.getLocalMicTrack();
      if (stale) await room.localParticipant.unpublishTrack(stale, true);
      const mediaTrack = await this.createProcessedTrack();
      track = new LocalAudioTrack(mediaTrack, this.getCaptureOptions(), false, this.audioContext ?? undefined);
      await room.localParticipant.publishTrack(track, { source: Track.Source.Microphone, ...this.getPublishOptions() });
      if (this.room !== room) return false;
      this.updateRoomOptions();
      void this.initVad();
      void this.applyNoiseSuppression();
      if (this.groupTalking) void this.sendToGroup(true).catch((error: unknown) => console.error('group voice mic on failed', error));
      return true;
    } catch (error) {
      if (this.room !== room) return false;
      console.error('[LiveKitAudioAdapter] failed to publish processed track:', error);
      const code = voiceErrorCode(error);
      settingsStore().setLivekitError(code);
      track?.stop();
      // Nothing goes out through the graph now: let go of its capture.
      this.cleanupAudioProcessing();
      return this.fallbackToSdkMicrophone(room, null, error, code === 'NotFound');
    }
  }

  /**
   * Lets the SDK open and publish its own microphone, bypassing the graph. In push-to-talk and
   * voice-activity modes that track stays muted except while the key is held or speech is heard.
   */
  private async fallbackToSdkMicrophone(room: Room, log: string | null, error: unknown, defaultDevice = false): Promise<boolean> {
    if (this.room !== room) return false;
    if (log) console.error(log, error);
    this.markNoiseSuppressionBypassed();
    const capture = this.getFallbackCaptureOptions();
    try {
      await room.localParticipant.setMicrophoneEnabled(true, defaultDevice ? { ...capture, deviceId: 'default' } : capture, this.getPublishOptions());
    } catch (fallbackError) {
      console.error('[LiveKitAudioAdapter] the SDK microphone did not start either:', fallbackError);
      return false;
    }
    if (this.room !== room) return false;
    if (!this.gainNode) {
      this.sdkMicTrack = this.getLocalMicTrack() ?? null;
      if (vadGateActive(this.lk)) this.vadGateOpen = false;
      this.syncSdkMicMute();
      void this.initVad();
    }
    return true;
  }

  /** Mutes the SDK's own microphone whenever the graph would carry silence. */
  private syncSdkMicMute(): void {
    const track = this.sdkMicTrack;
    if (!track) return;
    const lk = this.lk;
    const keyAllows = !pushToTalkActive(lk.microphoneActivationMode, lk.microphonePushToTalkKey) || this.pttTalking;
    const sending = keyAllows && this.vadGateOpen && !this.primarySuppressed;
    if (sending !== track.isMuted) return;
    (sending ? track.unmute() : track.mute()).catch((error: unknown) => console.warn('[LiveKitAudioAdapter] could not gate the SDK microphone', error));
  }

  private setupPtt(mode: LivekitSettings['microphoneActivationMode'], key: string): void {
    this.cleanupPtt();
    if (!pushToTalkActive(mode, key)) {
      this.pttTalking = false;
      this.setMicGainNow(this.lk.microphoneVolume / 100);
      this.updateSleep();
      this.syncSdkMicMute();
      return;
    }
    this.setVadGate(true);
    this.pttUnsubscribe = listenPushToTalk(window, key, (talking) => {
      this.pttTalking = talking;
      this.setMicGainNow(talking ? this.lk.microphoneVolume / 100 : 0);
      this.updateSleep();
      this.syncSdkMicMute();
    });
    this.updateSleep();
  }

  private cleanupPtt(): void {
    this.pttUnsubscribe?.();
    this.pttUnsubscribe = null;
    this.pttTalking = false;
  }
}
