import { useTranslation } from 'react-i18next';
import { i18n } from '../platform/i18n/i18n';
import { useUserSettingsStore } from '../platform/settings/useUserSettingsStore';
import { VolumeSlider } from '../ui/slider/VolumeSlider';

interface ParticipantVolumeSliderProps {
  participantId: string;
  onVolumeChange?: (volume: number) => void;
  showIcon?: boolean;
  showPercent?: boolean;
  className?: string;
}

/** One person's volume for this listener (0 to 100 % of the slider; the stored factor goes to 2). */
export function ParticipantVolumeSlider({ participantId, onVolumeChange, showIcon = true, showPercent = true, className }: ParticipantVolumeSliderProps) {
  const { t } = useTranslation(undefined, { i18n });
  const volume = useUserSettingsStore((s) => s.settings.livekit.participantVolumes[participantId] ?? 1);
  const muted = useUserSettingsStore((s) => s.settings.livekit.participantMuted[participantId] === true);
  return (
    <VolumeSlider
      className={className}
      value={volume}
      muted={muted}
      showIcon={showIcon}
      showPercent={showPercent}
      ariaLabel={t('voice.participantVolume')}
      iconAriaLabel={muted ? t('voice.soundOn') : t('voice.soundOff')}
      onIconClick={() => useUserSettingsStore.getState().toggleParticipantMuted(participantId)}
      onChange={(value) => {
        useUserSettingsStore.getState().setParticipantVolume(participantId, value);
        onVolumeChange?.(value);
      }}
    />
  );
}
