// The device rows shared by the settings tabs and the sound check: a device select with its test
// beside it, wired to the user settings.
import { useUserSettingsStore } from '../../platform/settings/useUserSettingsStore';
import { outputSelectionSupported } from '../microphone/outputDevice';
import { MicrophoneDeviceSelect, SpeakerDeviceSelect } from './DeviceSelects';
import { JoinSoundTestButton } from './JoinSoundTestButton';
import { MicTestButton, type MicTestProps } from './MicTestButton';

const store = useUserSettingsStore.getState;

/** What the microphone tests are given: the call's own capture, processing, volume and output. */
export function useMicTestProps(): MicTestProps {
  const lk = useUserSettingsStore((state) => state.settings.livekit);
  return {
    inputDeviceId: lk.microphoneInputDeviceId,
    echoCancellation: lk.microphoneEchoCancellation,
    noiseSuppressionMode: lk.microphoneNoiseSuppression,
    agcEnabled: lk.microphoneAgc,
    micVolume: lk.microphoneVolume,
    outputDeviceId: lk.speakerOutputDeviceId,
  };
}

export function MicrophoneDeviceRow() {
  const inputDeviceId = useUserSettingsStore((state) => state.settings.livekit.microphoneInputDeviceId);
  const microphones = useUserSettingsStore((state) => state.availableMicrophones);
  return (
    <div className="VoiceSettings-deviceRow">
      <MicrophoneDeviceSelect inputDeviceId={inputDeviceId} devices={microphones} onChange={(id) => store().setLivekitMicrophoneInputDeviceId(id)} />
      <MicTestButton {...useMicTestProps()} />
    </div>
  );
}

export function SpeakerDeviceRow() {
  const lk = useUserSettingsStore((state) => state.settings.livekit);
  const speakers = useUserSettingsStore((state) => state.availableSpeakers);
  const sinkIdSupported = outputSelectionSupported();
  return (
    <div className="VoiceSettings-deviceRow">
      <SpeakerDeviceSelect
        outputDeviceId={lk.speakerOutputDeviceId}
        devices={speakers}
        sinkIdSupported={sinkIdSupported}
        onChange={(id) => store().setLivekitSpeakerOutputDeviceId(id)}
      />
      <JoinSoundTestButton enabled={lk.speakerEnabled} volume={lk.speakerVolume} outputDeviceId={lk.speakerOutputDeviceId} sinkIdSupported={sinkIdSupported} />
    </div>
  );
}
