import { useEffect, useRef, useState } from 'react';
import { useTranslation } from 'react-i18next';
import { i18n } from '../../platform/i18n/i18n';
import type { NoiseSuppressionMode } from '../../platform/settings/userSettingsSchema';
import { startMicTest, type MicTestRecording, type MicTestSession } from './micTestSession';

export interface MicTestProps {
  inputDeviceId: string;
  echoCancellation: boolean;
  noiseSuppressionMode: NoiseSuppressionMode;
  agcEnabled: boolean;
  micVolume: number;
  outputDeviceId: string;
}

const releaseRecording = (recording: MicTestRecording | null) => {
  if (!recording) return;
  recording.audio.pause();
  URL.revokeObjectURL(recording.url);
};

/** Five seconds of the microphone with a level meter, then played back; pressed again it stops early. */
export function MicTestButton(props: MicTestProps) {
  const { inputDeviceId, echoCancellation, noiseSuppressionMode, agcEnabled, micVolume, outputDeviceId } = props;
  const { t } = useTranslation(undefined, { i18n });
  const [recording, setRecording] = useState(false);
  const [level, setLevel] = useState(0);
  const session = useRef<MicTestSession | null>(null);
  const playback = useRef<MicTestRecording | null>(null);
  // Each run's number; a run that is no longer the newest drops what it produces.
  const run = useRef(0);
  const latest = useRef(props);
  latest.current = props;

  const cancel = () => {
    run.current += 1;
    session.current?.stop();
    session.current = null;
  };

  const start = async () => {
    cancel();
    const mine = run.current;
    releaseRecording(playback.current);
    playback.current = null;
    setRecording(true);
    const current = latest.current;
    try {
      const started = await startMicTest({
        input: { inputDeviceId: current.inputDeviceId, echoCancellation: current.echoCancellation, noiseSuppressionMode: current.noiseSuppressionMode, agc: current.agcEnabled },
        micVolume: current.micVolume,
        outputDeviceId: current.outputDeviceId,
        onLevel: (value) => mine === run.current && setLevel(value),
      });
      if (mine !== run.current) {
        started.stop();
        started.done.then(releaseRecording, () => undefined);
        return;
      }
      session.current = started;
      const result = await started.done;
      if (mine !== run.current) releaseRecording(result);
      else playback.current = result;
    } catch (error) {
      console.error('microphone test failed', error);
    } finally {
      if (mine === run.current) {
        session.current = null;
        setRecording(false);
        setLevel(0);
      }
    }
  };

  // A change of the settings while recording starts the recording again with them.
  const recordingRef = useRef(recording);
  recordingRef.current = recording;
  useEffect(() => {
    if (recordingRef.current) void start();
  }, [inputDeviceId, echoCancellation, noiseSuppressionMode, agcEnabled, micVolume, outputDeviceId]);

  useEffect(
    () => () => {
      cancel();
      releaseRecording(playback.current);
      playback.current = null;
    },
    [],
  );

  const press = () => {
    if (session.current) session.current.stop();
    else if (!recording) void start();
  };

  return (
    <button type="button" className="MicTestButton" data-recording={recording || undefined} onClick={press}>
      <span className="MicTestButton-fill" style={{ width: `${Math.round(level * 100)}%` }} aria-hidden="true" />
      <span className="MicTestButton-label">{t(recording ? 'voiceSettings.testRecording' : 'voiceSettings.test')}</span>
    </button>
  );
}
