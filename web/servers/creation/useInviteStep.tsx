import { useState } from 'react';
import { TextField } from '../../ui/fields/TextField';
import type { StepperStep } from '../../ui/stepper/Stepper';
import { Toast } from '../../ui/toast/Toast';
import { SERVER_STEP_SUBTITLE } from './useCreateOrJoinStep';

/** Entering an invitation; joining by invitation is not offered yet, so the step only says so. */
export function useInviteStep(): StepperStep {
  const [noticeOpen, setNoticeOpen] = useState(false);
  return {
    title: 'Вход по приглашению',
    subtitle: SERVER_STEP_SUBTITLE,
    nextLabel: 'Войти',
    content: (
      <>
        <TextField label="Введите ссылку" placeholder="https://vorn.example/invite/..." />
        <Toast open={noticeOpen} variant="neutral" message="Скоро будет добавлена функция с входом по приглашению" onClose={() => setNoticeOpen(false)} />
      </>
    ),
    onNext: () => {
      setNoticeOpen(true);
      return false;
    },
  };
}
