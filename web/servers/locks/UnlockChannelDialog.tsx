import { useEffect, useState, type FormEvent } from 'react';
import { useTranslation } from 'react-i18next';
import type { ServerChannel } from '../../data/stores/useChannelsStore';
import { i18n } from '../../platform/i18n/i18n';
import { Button } from '../../ui/buttons';
import { PasswordField } from '../../ui/fields';
import { Modal } from '../../ui/modal';
import { CHANNEL_PASSWORD_MAX_LENGTH, CHANNEL_PASSWORD_MIN_LENGTH, UnlockChannelError, unlockChannel } from '../channels';
import './UnlockChannelDialog.css';

interface UnlockChannelDialogProps {
  open: boolean;
  channel: ServerChannel;
  onUnlocked: () => void;
  onCancel: () => void;
}

const ERROR_KEYS = {
  wrong_password: 'unlockChannel.errors.wrongPassword',
  not_found: 'unlockChannel.errors.channelGone',
  unknown: 'unlockChannel.errors.noAccess',
} as const;

/** Asks for a locked channel's password; stays open with the reason when the service refuses it. */
export function UnlockChannelDialog({ open, channel, onUnlocked, onCancel }: UnlockChannelDialogProps) {
  const { t } = useTranslation(undefined, { i18n });
  const [password, setPassword] = useState('');
  const [error, setError] = useState<string | null>(null);
  const [submitting, setSubmitting] = useState(false);

  useEffect(() => {
    setPassword('');
    setError(null);
    setSubmitting(false);
  }, [channel.id, open]);

  const submit = async (event: FormEvent) => {
    event.preventDefault();
    if (submitting) return;
    if (password === '') return setError(t('unlockChannel.errors.passwordRequired'));
    if (password.length < CHANNEL_PASSWORD_MIN_LENGTH || password.length > CHANNEL_PASSWORD_MAX_LENGTH) {
      return setError(t('channelForm.errors.passwordLength', { min: CHANNEL_PASSWORD_MIN_LENGTH, max: CHANNEL_PASSWORD_MAX_LENGTH }));
    }
    setSubmitting(true);
    setError(null);
    try {
      await unlockChannel(channel, password);
      onUnlocked();
    } catch (failure) {
      const reason = failure instanceof UnlockChannelError ? failure.reason : 'unknown';
      setError(t(ERROR_KEYS[reason]));
    } finally {
      setSubmitting(false);
    }
  };

  const formId = `unlock-channel-${channel.id}`;
  return (
    <Modal
      open={open}
      onClose={onCancel}
      title={t('unlockChannel.title', { name: channel.name ?? '', interpolation: { escapeValue: false } })}
      contentClassName="UnlockChannelDialog"
      footer={
        <div className="UnlockChannelDialog-buttons">
          <Button type="button" variant="outlined" fullWidth onClick={onCancel}>
            {t('unlockChannel.cancelButton')}
          </Button>
          <Button type="submit" form={formId} fullWidth disabled={submitting}>
            {submitting ? t('unlockChannel.submitButtonLoading') : t('unlockChannel.submitButton')}
          </Button>
        </div>
      }
    >
      <p className="UnlockChannelDialog-subtitle">{t('unlockChannel.subtitle')}</p>
      <form id={formId} onSubmit={(event) => void submit(event)} noValidate>
        <PasswordField
          autoFocus
          aria-label={t('unlockChannel.subtitle')}
          value={password}
          errorMessage={error ?? undefined}
          onChange={(event) => {
            setPassword(event.target.value);
            setError(null);
          }}
        />
      </form>
    </Modal>
  );
}
