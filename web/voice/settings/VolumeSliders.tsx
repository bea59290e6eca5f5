// The microphone and sound volumes: values are rounded and kept in range before they are saved.
import { useTranslation } from 'react-i18next';
import { i18n } from '../../platform/i18n/i18n';
import { RangeField } from '../../ui/fields/RangeField';

interface VolumeSliderProps {
  volume: number;
  onChange: (volume: number) => void;
}

const clampRound = (value: number, max: number) => Math.min(max, Math.max(0, Math.round(value)));

export function MicrophoneVolumeSlider({ volume, onChange }: VolumeSliderProps) {
  const { t } = useTranslation(undefined, { i18n });
  return (
    <RangeField
      id="microphone-volume"
      label={t('voiceSettings.microphoneVolume', { n: Math.round(volume) })}
      min={0}
      max={200}
      step={1}
      value={volume}
      onChange={(event) => onChange(clampRound(Number(event.target.value), 200))}
    />
  );
}

export function SpeakerVolumeSlider({ volume, onChange }: VolumeSliderProps) {
  const { t } = useTranslation(undefined, { i18n });
  return (
    <RangeField
      id="speaker-volume"
      label={t('voiceSettings.speakerVolume', { n: Math.round(volume) })}
      min={0}
      max={100}
      step={1}
      value={volume}
      onChange={(event) => onChange(clampRound(Number(event.target.value), 100))}
    />
  );
}
