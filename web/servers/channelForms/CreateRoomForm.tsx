import { useForm } from 'react-hook-form';
import { useNavigate } from 'react-router';
import { useTranslation } from 'react-i18next';
import { ApiError } from '../../data/api/apiErrors';
import { i18n } from '../../platform/i18n/i18n';
import { Button } from '../../ui/buttons';
import { useLayersStore } from '../../ui/modal';
import { createRoom } from './channelCreation';
import { RoomForm, type RoomFormValues } from './RoomForm';
import { useRouteParam } from './useRouteParam';

/** Creates a room under the given channel (else the open one) and opens it. */
export function CreateRoomForm({ parentId }: { parentId?: string }) {
  const { t } = useTranslation(undefined, { i18n });
  const navigate = useNavigate();
  const serverId = useRouteParam('serverId') ?? '';
  const routeChannelId = useRouteParam('channelId');
  const parent = parentId ?? routeChannelId ?? '';
  const { register, handleSubmit, formState, setError } = useForm<RoomFormValues>({ mode: 'onSubmit', defaultValues: { name: '' } });

  const submit = handleSubmit(async ({ name }) => {
    try {
      const room = await createRoom(serverId, parent, name);
      useLayersStore.getState().hide();
      void navigate(`/${serverId}/${parent}/${room.id}`, { replace: true });
    } catch (error) {
      setError('root', { message: error instanceof ApiError && error.serverMessage ? error.serverMessage : t('createRoom.errors.submitFailed') });
    }
  });

  return (
    <RoomForm parentId={parent} onSubmit={() => void submit()} register={register} errors={formState.errors}>
      <Button type="submit" fullWidth disabled={formState.isSubmitting}>
        {t(formState.isSubmitting ? 'createRoom.submitButtonLoading' : 'createRoom.submitButton')}
      </Button>
    </RoomForm>
  );
}
