import type { StepperStep } from '../../ui/stepper/Stepper';
import { CreateOrJoinChoice } from './CreateOrJoinChoice';
import { useTranslation } from 'react-i18next';
import { i18n } from '../../platform/i18n/i18n';

export function useCreateOrJoinStep({ onCreateClick, onInviteClick, onBack }: { onCreateClick: () => void; onInviteClick: () => void; onBack: () => void }): StepperStep {
  const { t } = useTranslation(undefined, { i18n });
  return {
    title: t('serverCreation.createTitle'),
    subtitle: t('serverCreation.subtitle'),
    backLabel: t('kit.cancel'),
    onBack,
    hideNext: true,
    content: <CreateOrJoinChoice onCreateClick={onCreateClick} onInviteClick={onInviteClick} />,
  };
}
