import { useTranslation } from 'react-i18next';
import { i18n } from '../platform/i18n/i18n';
import { useUserSettingsStore } from '../platform/settings/useUserSettingsStore';
import type { StepperStep } from '../ui/stepper/Stepper';
import { SoundCheckStep } from '../voice/settings/SoundCheckStep';

/** The registration's sound check; skipping it puts the microphone and speaker settings back to their defaults. */
export function useSoundCheckStep(): StepperStep {
  const { t } = useTranslation(undefined, { i18n });
  return {
    title: t('registerPage.stepper.soundTitle'),
    subtitle: t('registerPage.stepper.soundSubtitle'),
    hideBack: true,
    skipLabel: t('registerPage.stepper.skip'),
    onSkip() {
      const settings = useUserSettingsStore.getState();
      settings.resetMicrophoneSettings();
      settings.resetSpeakerSettings();
    },
    content: <SoundCheckStep />,
  };
}
