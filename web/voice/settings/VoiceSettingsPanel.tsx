import { useEffect, useRef, useState } from 'react';
import { useTranslation } from 'react-i18next';
import { i18n } from '../../platform/i18n/i18n';
import { Button } from '../../ui/buttons/Button';
import { playOnOutput } from '../microphone/outputDevice';
import type { MicTestProps } from './MicTestButton';
import { waveformBars, waveformLevel } from './micLevel';
import { startMicRecording, type MicRecording } from './micTestSession';
import { formatRecordingTime, playedBars } from './recordingTime';

type PanelState = 'idle' | 'recording' | 'recorded' | 'playing';

const CLOCK_MS = 100;
const WAVEFORM_MS = 80;

interface Recorded {
  url: string;
  /** Seconds recorded: the recorder's files often carry no duration of their own. */
  seconds: number;
}

/** Record-and-play test of the microphone with the call's settings, with a waveform. */
export function VoiceSettingsPanel({ inputDeviceId, echoCancellation, noiseSuppressionMode, agcEnabled, micVolume, outputDeviceId }: MicTestProps) {
  const { t } = useTranslation(undefined, { i18n });
  const [state, setState] = useState<PanelState>('idle');
  const [elapsed, setElapsed] = useState(0);
  const [levels, setLevels] = useState<number[]>([]);
  const [position, setPosition] = useState(0);
  const recording = useRef<MicRecording | null>(null);
  const recorded = useRef<Recorded | null>(null);
  const audio = useRef<HTMLAudioElement | null>(null);
  const timers = useRef<Array<ReturnType<typeof setInterval>>>([]);
  const mounted = useRef(true);

  const stopTimers = () => {
    timers.current.forEach(clearInterval);
    timers.current = [];
  };
  const stopPlayback = () => {
    audio.current?.pause();
    audio.current = null;
  };
  const discard = () => {
    stopPlayback();
    if (recorded.current) URL.revokeObjectURL(recorded.current.url);
    recorded.current = null;
  };

  useEffect(
    () => () => {
      mounted.current = false;
      stopTimers();
      recording.current?.stop();
      recording.current = null;
      discard();
    },
    [],
  );

  const record = async () => {
    discard();
    setLevels([]);
    setElapsed(0);
    setPosition(0);
    setState('recording');
    let level = 0;
    try {
      const started = await startMicRecording({
        input: { inputDeviceId, echoCancellation, noiseSuppressionMode, agc: agcEnabled },
        micVolume,
        fftSize: 256,
        onFrame: (frame) => (level = waveformLevel(frame)),
      });
      if (!mounted.current) return started.stop();
      recording.current = started;
      const startedAt = performance.now();
      const seconds = () => (performance.now() - startedAt) / 1000;
      timers.current.push(
        setInterval(() => setElapsed(Math.floor(seconds())), CLOCK_MS),
        setInterval(() => setLevels((current) => [...current, level]), WAVEFORM_MS),
      );
      const file = await started.done;
      stopTimers();
      if (recording.current !== started) return;
      recording.current = null;
      if (!file) return setState('idle');
      recorded.current = { url: URL.createObjectURL(file), seconds: seconds() };
      setState('recorded');
    } catch (error) {
      console.error('Failed to start recording:', error);
      stopTimers();
      recording.current = null;
      setState('idle');
    }
  };

  const play = async () => {
    const file = recorded.current;
    if (!file) return;
    const element = new Audio(file.url);
    audio.current = element;
    element.ontimeupdate = () => setPosition(element.currentTime);
    element.onended = () => {
      audio.current = null;
      setPosition(0);
      setState('recorded');
    };
    setState('playing');
    await playOnOutput(element, outputDeviceId).catch(() => {
      audio.current = null;
      setState('recorded');
    });
  };

  const stopPlaying = () => {
    stopPlayback();
    setPosition(0);
    setState('recorded');
  };

  const duration = recorded.current?.seconds ?? 0;
  const status = {
    idle: t('voiceSettings.recording.idle'),
    recording: t('voiceSettings.recording.recording', { time: formatRecordingTime(elapsed) }),
    recorded: t('voiceSettings.recording.recorded', { time: formatRecordingTime(duration) }),
    playing: t('voiceSettings.recording.playing', { position: formatRecordingTime(position), duration: formatRecordingTime(duration) }),
  }[state];
  const bars = state === 'idle' ? [] : waveformBars(levels);
  const active = state === 'recording' ? bars.length : state === 'playing' ? playedBars(position, duration, bars.length) : 0;

  return (
    <section className="VoiceSettingsPanel" aria-label={t('voiceSettings.recording.title')}>
      <div className="VoiceSettingsPanel-head">
        <span className="VoiceSettings-title">{t('voiceSettings.recording.title')}</span>
        <span className="VoiceSettings-note" role="status">
          {status}
        </span>
      </div>
      {bars.length > 0 && (
        <div className="VoiceSettingsPanel-waveform" aria-hidden="true">
          {bars.map((height, index) => (
            <span key={index} className="VoiceSettingsPanel-bar" data-active={index < active || undefined} style={{ height: `${height}%` }} />
          ))}
        </div>
      )}
      <div className="VoiceSettingsPanel-buttons">
        {state === 'idle' && (
          <Button type="button" size="md" onClick={() => void record()}>
            {t('voiceSettings.recording.record')}
          </Button>
        )}
        {state === 'recording' && (
          <Button type="button" size="md" onClick={() => recording.current?.stop()}>
            {t('voiceSettings.recording.stop')}
          </Button>
        )}
        {state === 'recorded' && (
          <>
            <Button type="button" size="md" onClick={() => void play()}>
              {t('voiceSettings.recording.play')}
            </Button>
            <Button
              type="button"
              size="md"
              variant="outlined"
              onClick={() => {
                discard();
                setLevels([]);
                setState('idle');
              }}
            >
              {t('voiceSettings.recording.discard')}
            </Button>
          </>
        )}
        {state === 'playing' && (
          <Button type="button" size="md" onClick={stopPlaying}>
            {t('voiceSettings.recording.stopPlayback')}
          </Button>
        )}
      </div>
    </section>
  );
}
