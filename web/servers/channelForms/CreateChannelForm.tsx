import { useForm } from 'react-hook-form';
import { useNavigate } from 'react-router';
import { useTranslation } from 'react-i18next';
import { ApiError } from '../../data/api/apiErrors';
import { i18n } from '../../platform/i18n/i18n';
import { Button } from '../../ui/buttons';
import { useLayersStore } from '../../ui/modal';
import { ChannelForm } from './ChannelForm';
import { useRouteParam } from './useRouteParam';
import { createChannel } from './channelCreation';
import { createChannelBody, NEW_CHANNEL_VALUES, type ChannelFormValues } from './channelFormRules';

/** Creates a channel on the route's server and opens it. */
export function CreateChannelForm() {
  const { t } = useTranslation(undefined, { i18n });
  const serverId = useRouteParam('serverId') ?? '';
  const navigate = useNavigate();
  const form = useForm<ChannelFormValues>({ mode: 'onSubmit', defaultValues: NEW_CHANNEL_VALUES });

  const submit = async (values: ChannelFormValues) => {
    try {
      const channel = await createChannel(serverId, createChannelBody(values));
      useLayersStore.getState().hide();
      void navigate(`/${serverId}/${channel.id}`, { replace: true });
    } catch (error) {
      const message = error instanceof ApiError && error.serverMessage ? error.serverMessage : t('createChannel.errors.submitFailed');
      form.setError('root', { message });
    }
  };

  const busy = form.formState.isSubmitting;
  return (
    <ChannelForm form={form} mode="create" onSubmit={submit}>
      <Button type="submit" fullWidth disabled={busy}>
        {t(busy ? 'createChannel.submitButtonLoading' : 'createChannel.submitButton')}
      </Button>
    </ChannelForm>
  );
}
