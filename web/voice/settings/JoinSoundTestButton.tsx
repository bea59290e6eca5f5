import { SOUND_URLS } from '../../assets/sounds';
import { Button } from '../../ui/buttons/Button';

interface JoinSoundTestButtonProps {
  enabled: boolean;
  volume: number;
  outputDeviceId: string;
  sinkIdSupported: boolean;
}

/** Plays the join sound at the sound volume (silent while the sound is off) on the chosen output. */
export function JoinSoundTestButton({ enabled, volume, outputDeviceId, sinkIdSupported }: JoinSoundTestButtonProps) {
  const play = async () => {
    const audio = new Audio(SOUND_URLS.join);
    audio.volume = enabled ? volume / 100 : 0;
    if (sinkIdSupported && outputDeviceId) await audio.setSinkId(outputDeviceId).catch(() => undefined);
    await audio.play().catch(() => undefined);
  };
  return (
    <Button type="button" variant="outlined" size="md" fullWidth onClick={() => void play()}>
      Проверить
    </Button>
  );
}
