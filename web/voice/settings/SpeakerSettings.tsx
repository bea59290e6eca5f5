import { useEffect } from 'react';
import { useUserSettingsStore } from '../../shell/settings/useUserSettingsStore';
import { LinkButton } from '../../ui/buttons/LinkButton';
import { Divider } from '../../ui/rows/Divider';
import { outputSelectionSupported } from '../microphone/outputDevice';
import { SpeakerDeviceSelect } from './DeviceSelects';
import { JoinSoundTestButton } from './JoinSoundTestButton';
import { SpeakerToggleRow } from './VoiceToggleRows';
import { SpeakerVolumeSlider } from './VolumeSliders';
import './VoiceSettings.css';

const store = useUserSettingsStore.getState;

/** The settings dialog's speaker tab. */
export function SpeakerSettings() {
  const lk = useUserSettingsStore((state) => state.settings.livekit);
  const speakers = useUserSettingsStore((state) => state.availableSpeakers);
  const sinkIdSupported = outputSelectionSupported();

  useEffect(() => {
    void store().refreshDevices(false);
  }, []);

  return (
    <div className="VoiceSettings">
      <SpeakerToggleRow enabled={lk.speakerEnabled} onToggle={(on) => store().setLivekitSpeakerEnabled(on)} />
      <div className="VoiceSettings-deviceRow">
        <SpeakerDeviceSelect
          outputDeviceId={lk.speakerOutputDeviceId}
          devices={speakers}
          sinkIdSupported={sinkIdSupported}
          onChange={(id) => store().setLivekitSpeakerOutputDeviceId(id)}
        />
        <JoinSoundTestButton enabled={lk.speakerEnabled} volume={lk.speakerVolume} outputDeviceId={lk.speakerOutputDeviceId} sinkIdSupported={sinkIdSupported} />
      </div>
      <SpeakerVolumeSlider volume={lk.speakerVolume} onChange={(volume) => store().setLivekitSpeakerVolume(volume)} />
      <Divider />
      <LinkButton variant="underline" onClick={() => store().resetSpeakerSettings()}>
        Сбросить настройки динамика
      </LinkButton>
      <LinkButton variant="underline" onClick={() => store().resetParticipantVolumes()}>
        Сбросить громкость участников
      </LinkButton>
    </div>
  );
}
