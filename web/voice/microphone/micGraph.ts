// The microphone's audio graph: capture -> dry/wet noise suppression -> delay -> voice-activity
// gate -> microphone gain -> primary-mic gate -> the track to publish. The room adapter opens
// the capture, publishes `build`'s track and calls the operations below on settings changes;
// the graph keeps one audio context, and one RNNoise node in it, across rebuilds.
import type { MicVAD } from '@ricky0123/vad-web';
import { useUserSettingsStore } from '../../shell/settings/useUserSettingsStore';
import type { LivekitSettings } from '../../shell/settings/userSettingsSchema';
import { createAudioContext, keepAudioContextRunning, VOICE_SAMPLE_RATE } from '../noise/audioContext';
import { createNoiseSuppressionNode, crossfadeDryWet, isRnnoiseMode, type NoiseSuppressionHandle } from '../noise/noiseSuppression';
import { createVadDetector, destroyVadDetector, VadScripts, vadStreamFor } from '../vad/vadDetector';
import { applyVadDelay, setVadGate, VAD_MAX_DELAY_SEC, vadDelaySeconds, vadGateActive, vadThresholds } from '../vad/vadGate';
import { pushToTalkActive } from './pushToTalk';

const PRIMARY_GATE_TC = 0.01;

interface GraphNodes {
  source: MediaStreamAudioSourceNode;
  dry: GainNode;
  wet: GainNode;
  delay: DelayNode;
  vadGain: GainNode;
  micGain: GainNode;
  primaryGate: GainNode;
  destination: MediaStreamAudioDestinationNode;
}

const livekit = (): LivekitSettings => useUserSettingsStore.getState().settings.livekit;
const setStatus = (status: 'idle' | 'loading' | 'ready' | 'error') => useUserSettingsStore.getState().setNoiseSuppressionStatus(status);

export class MicrophoneGraph {
  private context: AudioContext | null = null;
  /** Whether the context runs at 48 kHz; true before any context exists. */
  contextRateFixed = true;
  private stopResumeWatchdog: (() => void) | null = null;
  private nodes: GraphNodes | null = null;
  private capture: MediaStream | null = null;
  private nsHandle: NoiseSuppressionHandle | null = null;
  private nsAppliedMode: string | null = null;
  private nsInitToken = 0;
  private nsWetEngaged = false;
  private vad: MicVAD | null = null;
  private vadInitToken = 0;
  private readonly vadScripts = new VadScripts();
  private vadStream: MediaStream | null = null;
  private primarySuppressed = false;

  /** Whether a graph is built on an open context. */
  get alive(): boolean {
    return this.nodes !== null && this.context !== null && this.context.state !== 'closed';
  }

  ensureAudioContext(): AudioContext {
    if (this.context && this.context.state !== 'closed') return this.context;
    this.nsHandle?.destroy();
    this.nsHandle = null;
    this.stopResumeWatchdog?.();
    const { context, rateMatches } = createAudioContext(VOICE_SAMPLE_RATE);
    this.context = context;
    this.contextRateFixed = rateMatches;
    this.stopResumeWatchdog = keepAudioContextRunning(context);
    return context;
  }

  /** Builds the graph on a capture and answers the track to publish; starts noise suppression and the detector. */
  build(capture: MediaStream): MediaStreamTrack {
    this.teardown();
    const context = this.ensureAudioContext();
    const settings = livekit();
    const ptt = pushToTalkActive(settings.microphoneActivationMode, settings.microphonePushToTalkKey);
    const nodes: GraphNodes = {
      source: new MediaStreamAudioSourceNode(context, { mediaStream: capture }),
      dry: new GainNode(context, { gain: 1 }),
      wet: new GainNode(context, { gain: 0 }),
      delay: new DelayNode(context, { maxDelayTime: VAD_MAX_DELAY_SEC }),
      vadGain: new GainNode(context, { gain: 1 }),
      micGain: new GainNode(context, { gain: ptt ? 0 : settings.microphoneVolume / 100 }),
      primaryGate: new GainNode(context, { gain: this.primarySuppressed ? 0 : 1 }),
      destination: new MediaStreamAudioDestinationNode(context),
    };
    nodes.source.connect(nodes.dry).connect(nodes.delay);
    nodes.wet.connect(nodes.delay);
    nodes.delay.connect(nodes.vadGain).connect(nodes.micGain).connect(nodes.primaryGate).connect(nodes.destination);
    this.nodes = nodes;
    this.capture = capture;
    this.applyVadDelay(true);
    void this.applyNoiseSuppression();
    void this.initVad();
    return nodes.destination.stream.getAudioTracks()[0];
  }

  /** Swaps the capture under the published track and restarts the detector on it. */
  swapCapture(capture: MediaStream): void {
    const nodes = this.nodes;
    if (!nodes || !this.context) throw new Error('[MicrophoneGraph] no graph to swap the capture of');
    nodes.source.disconnect();
    this.capture?.getTracks().forEach((track) => track.stop());
    nodes.source = new MediaStreamAudioSourceNode(this.context, { mediaStream: capture });
    nodes.source.connect(nodes.dry);
    if (this.nsHandle && isRnnoiseMode(livekit().microphoneNoiseSuppression) && this.nsAppliedMode === 'rnnoise') {
      nodes.source.connect(this.nsHandle.node);
    }
    this.capture = capture;
    void this.initVad();
  }

  /** Tears the graph down; the context and the RNNoise node stay for the next build. */
  teardown(): void {
    this.nsInitToken += 1;
    this.vadInitToken += 1;
    this.dropVad();
    this.detachNsNode();
    this.nsAppliedMode = null;
    this.nsWetEngaged = false;
    this.stopVadStream();
    this.capture?.getTracks().forEach((track) => track.stop());
    this.capture = null;
    if (this.nodes) for (const node of Object.values(this.nodes)) node.disconnect();
    this.nodes = null;
  }

  /** Tears down and releases everything: RNNoise, the context, the detector's scripts. */
  async destroy(): Promise<void> {
    this.teardown();
    this.nsHandle?.destroy();
    this.nsHandle = null;
    this.stopResumeWatchdog?.();
    this.stopResumeWatchdog = null;
    setStatus('idle');
    const context = this.context;
    this.context = null;
    if (context && context.state !== 'closed') await context.close().catch(() => undefined);
    this.vadScripts.release();
  }

  /** The microphone gain: volume / 100, or the key's verdict in push-to-talk with a key. */
  applyMicGain(talking?: boolean): void {
    const gain = this.nodes?.micGain.gain;
    if (!gain) return;
    const settings = livekit();
    const ptt = pushToTalkActive(settings.microphoneActivationMode, settings.microphonePushToTalkKey);
    if (ptt && talking === undefined) return;
    gain.cancelScheduledValues(0);
    gain.value = ptt && !talking ? 0 : settings.microphoneVolume / 100;
  }

  applyPrimaryMicSuppression(suppressed: boolean): void {
    this.primarySuppressed = suppressed;
    if (this.nodes && this.context) this.nodes.primaryGate.gain.setTargetAtTime(suppressed ? 0 : 1, this.context.currentTime, PRIMARY_GATE_TC);
  }

  // --- noise suppression ---

  private detachNsNode(): void {
    const handle = this.nsHandle;
    if (!handle) return;
    handle.node.onprocessorerror = null;
    try {
      this.nodes?.source.disconnect(handle.node);
    } catch {
      // not connected
    }
    handle.node.disconnect();
  }

  private crossfadeNs(wet: boolean): void {
    if (this.nodes && this.context) crossfadeDryWet(this.context, this.nodes.dry, this.nodes.wet, wet);
    this.nsWetEngaged = wet;
    this.applyVadDelay(false);
  }

  async applyNoiseSuppression(): Promise<void> {
    const mode = livekit().microphoneNoiseSuppression;
    if (this.nsAppliedMode === mode) return;
    const token = ++this.nsInitToken;
    this.crossfadeNs(false);
    this.nsAppliedMode = mode;
    if (!isRnnoiseMode(mode)) {
      this.detachNsNode();
      setStatus('idle');
      return;
    }
    const context = this.context;
    const nodes = this.nodes;
    if (!context || !nodes) return;
    if (context.sampleRate !== VOICE_SAMPLE_RATE) {
      console.warn(`[LiveKitAudioAdapter] контекст на ${context.sampleRate} Гц вместо 48000 — ML-шумодав отключён`);
      setStatus('error');
      return;
    }
    if (!this.nsHandle) {
      setStatus('loading');
      let handle: NoiseSuppressionHandle;
      try {
        handle = await createNoiseSuppressionNode(context);
      } catch (error) {
        console.warn('[LiveKitAudioAdapter] не удалось создать шумодав', error);
        if (token === this.nsInitToken) setStatus('error');
        return;
      }
      if (token !== this.nsInitToken) {
        handle.destroy();
        return;
      }
      this.nsHandle = handle;
    }
    const handle = this.nsHandle;
    handle.node.onprocessorerror = () => {
      console.warn('[LiveKitAudioAdapter] processorerror шумодава — откат на dry');
      this.crossfadeNs(false);
      setStatus('error');
    };
    nodes.source.connect(handle.node);
    handle.node.connect(nodes.wet);
    try {
      await handle.ready;
    } catch (error) {
      console.warn('[LiveKitAudioAdapter] шумодав не вышел в готовность', error);
      if (token !== this.nsInitToken) return;
      this.detachNsNode();
      handle.destroy();
      this.nsHandle = null;
      setStatus('error');
      return;
    }
    if (token !== this.nsInitToken) return;
    this.crossfadeNs(true);
    setStatus('ready');
  }

  /** For a fallback that bypasses this graph: RNNoise is not in use. */
  markNoiseSuppressionBypassed(): void {
    if (isRnnoiseMode(livekit().microphoneNoiseSuppression)) setStatus('error');
  }

  // --- voice-activity gate ---

  setVadGate(open: boolean): void {
    if (this.nodes && this.context) setVadGate(this.context, this.nodes.vadGain, open);
  }

  applyVadGateFromSpeech(speaking: boolean): void {
    if (vadGateActive(livekit())) this.setVadGate(speaking);
  }

  private applyVadDelay(immediate: boolean): void {
    if (this.nodes && this.context) {
      applyVadDelay(this.context, this.nodes.delay, vadDelaySeconds(vadGateActive(livekit()), this.nsWetEngaged), immediate);
    }
  }

  private dropVad(): void {
    const detector = this.vad;
    this.vad = null;
    if (detector) void destroyVadDetector(detector);
  }

  private stopVadStream(): void {
    this.vadStream?.getTracks().forEach((track) => track.stop());
    this.vadStream = null;
  }

  async initVad(): Promise<void> {
    const token = ++this.vadInitToken;
    this.dropVad();
    const context = this.context;
    if (!this.capture || !context) return;
    this.stopVadStream();
    const stream = vadStreamFor(this.capture);
    this.vadStream = stream;
    let detector: MicVAD;
    try {
      detector = await createVadDetector({
        context,
        stream,
        scripts: this.vadScripts,
        threshold: livekit().microphoneThreshold,
        onSpeech: (speaking) => this.applyVadGateFromSpeech(speaking),
      });
    } catch (error) {
      console.error('[LiveKitAudioAdapter] Failed to initialize Silero VAD:', error);
      this.setVadGate(true);
      return;
    }
    if (token !== this.vadInitToken) {
      void destroyVadDetector(detector);
      return;
    }
    this.vad = detector;
    await this.applyVadSettings();
  }

  async applyVadSettings(): Promise<void> {
    this.applyVadDelay(false);
    const detector = this.vad;
    if (!detector) return;
    const settings = livekit();
    detector.setOptions(vadThresholds(settings.microphoneThreshold));
    if (vadGateActive(settings)) {
      try {
        await detector.start();
        this.setVadGate(false);
      } catch (error) {
        console.error('[LiveKitAudioAdapter] VAD start failed:', error);
        this.setVadGate(true);
      }
    } else {
      await detector.pause().catch(() => undefined);
      this.setVadGate(true);
    }
  }
}
