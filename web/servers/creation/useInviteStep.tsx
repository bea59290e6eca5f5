import { useState } from 'react';
import { TextField } from '../../ui/fields/TextField';
import type { StepperStep } from '../../ui/stepper/Stepper';
import { Toast } from '../../ui/toast/Toast';
import { useTranslation } from 'react-i18next';
import { i18n } from '../../platform/i18n/i18n';

/** Entering an invitation; joining by invitation is not offered yet, so the step only says so. */
export function useInviteStep(): StepperStep {
  const { t } = useTranslation(undefined, { i18n });
  const [noticeOpen, setNoticeOpen] = useState(false);
  return {
    title: t('serverCreation.inviteTitle'),
    subtitle: t('serverCreation.subtitle'),
    nextLabel: t('serverCreation.inviteJoin'),
    content: (
      <>
        <TextField label={t('serverCreation.inviteLink')} placeholder="https://vorn.example/invite/..." />
        <Toast open={noticeOpen} variant="neutral" message={t('serverCreation.inviteSoon')} onClose={() => setNoticeOpen(false)} />
      </>
    ),
    onNext: () => {
      setNoticeOpen(true);
      return false;
    },
  };
}
