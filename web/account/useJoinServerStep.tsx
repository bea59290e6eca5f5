import { useState } from 'react';
import { useTranslation } from 'react-i18next';
import { i18n } from '../platform/i18n/i18n';
import type { StepperStep } from '../ui/stepper/Stepper';
import { CreateOrJoinChoice } from '../servers/creation/CreateOrJoinChoice';
import { useCreateServerStep } from '../servers/creation/useCreateServerStep';
import { useInviteStep } from '../servers/creation/useInviteStep';

type ServerStepMode = 'pick' | 'create' | 'invite';

/** The registration's last step: create a first server or enter an invitation, or skip. */
export function useJoinServerStep(): StepperStep {
  const { t } = useTranslation(undefined, { i18n });
  const [mode, setMode] = useState<ServerStepMode>('pick');
  const create = useCreateServerStep();
  const invite = useInviteStep();
  if (mode !== 'pick') return { ...(mode === 'create' ? create : invite), onBack: () => setMode('pick') };
  return {
    title: t('registerPage.stepper.joinServerTitle'),
    skipLabel: t('registerPage.stepper.skip'),
    hideNext: true,
    content: <CreateOrJoinChoice onCreateClick={() => setMode('create')} onInviteClick={() => setMode('invite')} />,
  };
}
