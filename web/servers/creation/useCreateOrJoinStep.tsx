import type { StepperStep } from '../../ui/stepper/Stepper';
import { CreateOrJoinChoice } from './CreateOrJoinChoice';

export const SERVER_STEP_SUBTITLE = 'Сервер — это пространство для общения с друзьями или командой';

export function useCreateOrJoinStep({ onCreateClick, onInviteClick, onBack }: { onCreateClick: () => void; onInviteClick: () => void; onBack: () => void }): StepperStep {
  return {
    title: 'Создай свой сервер',
    subtitle: SERVER_STEP_SUBTITLE,
    backLabel: 'Отмена',
    onBack,
    hideNext: true,
    content: <CreateOrJoinChoice onCreateClick={onCreateClick} onInviteClick={onInviteClick} />,
  };
}
