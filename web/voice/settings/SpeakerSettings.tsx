import { useEffect } from 'react';
import { useTranslation } from 'react-i18next';
import { i18n } from '../../platform/i18n/i18n';
import { useUserSettingsStore } from '../../platform/settings/useUserSettingsStore';
import { LinkButton } from '../../ui/buttons/LinkButton';
import { Divider } from '../../ui/rows/Divider';
import { SpeakerDeviceRow } from './DeviceRows';
import { SpeakerToggleRow } from './VoiceToggleRows';
import { SpeakerVolumeSlider } from './VolumeSliders';
import './VoiceSettings.css';

const store = useUserSettingsStore.getState;

/** The settings dialog's speaker tab. */
export function SpeakerSettings() {
  const { t } = useTranslation(undefined, { i18n });
  const lk = useUserSettingsStore((state) => state.settings.livekit);

  useEffect(() => {
    void store().refreshDevices(false);
  }, []);

  return (
    <div className="VoiceSettings">
      <SpeakerToggleRow enabled={lk.speakerEnabled} onToggle={(on) => store().setLivekitSpeakerEnabled(on)} />
      <SpeakerDeviceRow />
      <SpeakerVolumeSlider volume={lk.speakerVolume} onChange={(volume) => store().setLivekitSpeakerVolume(volume)} />
      <Divider />
      <LinkButton variant="underline" onClick={() => store().resetSpeakerSettings()}>
        {t('voiceSettings.resetSpeaker')}
      </LinkButton>
      <LinkButton variant="underline" onClick={() => store().resetParticipantVolumes()}>
        {t('voiceSettings.resetParticipantVolumes')}
      </LinkButton>
    </div>
  );
}
