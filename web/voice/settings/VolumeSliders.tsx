// The microphone and sound volumes: values are rounded and kept in range before they are saved.
import { RangeField } from '../../ui/fields/RangeField';

interface VolumeSliderProps {
  volume: number;
  onChange: (volume: number) => void;
}

const clampRound = (value: number, max: number) => Math.min(max, Math.max(0, Math.round(value)));

export function MicrophoneVolumeSlider({ volume, onChange }: VolumeSliderProps) {
  return (
    <RangeField
      id="microphone-volume"
      label={`Громкость микрофона: ${Math.round(volume)}%`}
      min={0}
      max={200}
      step={1}
      value={volume}
      onChange={(event) => onChange(clampRound(Number(event.target.value), 200))}
    />
  );
}

export function SpeakerVolumeSlider({ volume, onChange }: VolumeSliderProps) {
  return (
    <RangeField
      id="speaker-volume"
      label={`Громкость звука: ${Math.round(volume)}%`}
      min={0}
      max={100}
      step={1}
      value={volume}
      onChange={(event) => onChange(clampRound(Number(event.target.value), 100))}
    />
  );
}
