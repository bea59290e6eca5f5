import { useTranslation } from 'react-i18next';
import { SOUND_URLS } from '../../assets/sounds';
import { i18n } from '../../platform/i18n/i18n';
import { Button } from '../../ui/buttons/Button';

interface JoinSoundTestButtonProps {
  enabled: boolean;
  volume: number;
  outputDeviceId: string;
  sinkIdSupported: boolean;
}

/** Plays the join sound at the sound volume (silent while the sound is off) on the chosen output. */
export function JoinSoundTestButton({ enabled, volume, outputDeviceId, sinkIdSupported }: JoinSoundTestButtonProps) {
  const { t } = useTranslation(undefined, { i18n });
  const play = async () => {
    const audio = new Audio(SOUND_URLS.join);
    audio.volume = enabled ? volume / 100 : 0;
    if (sinkIdSupported && outputDeviceId) await audio.setSinkId(outputDeviceId).catch(() => undefined);
    await audio.play().catch(() => undefined);
  };
  return (
    <Button type="button" variant="outlined" size="md" fullWidth onClick={() => void play()}>
      {t('voiceSettings.test')}
    </Button>
  );
}
