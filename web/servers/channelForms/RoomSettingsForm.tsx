import { useForm } from 'react-hook-form';
import { useTranslation } from 'react-i18next';
import type { ServerChannel } from '../../data/stores/useChannelsStore';
import { i18n } from '../../platform/i18n/i18n';
import { Button, DangerTextButton } from '../../ui/buttons';
import { useLayersStore } from '../../ui/modal';
import { updateChannel } from '../channels';
import { RoomForm, type RoomFormValues } from './RoomForm';
import { useDeleteRoom } from './useDeleteChannel';

/** Renames a room (the name is always sent) or deletes it. */
export function RoomSettingsForm({ room }: { room: ServerChannel }) {
  const { t } = useTranslation(undefined, { i18n });
  const deleteRoom = useDeleteRoom();
  const { register, handleSubmit, formState, setError } = useForm<RoomFormValues>({ mode: 'onSubmit', defaultValues: { name: room.name ?? '' } });
  const close = () => useLayersStore.getState().hide();

  const submit = handleSubmit(async ({ name }) => {
    try {
      await updateChannel(room, { name });
      close();
    } catch (error) {
      setError('root', { message: error instanceof Error ? error.message : String(error) });
    }
  });

  return (
    <RoomForm parentId={room.parent_id ?? ''} onSubmit={() => void submit()} register={register} errors={formState.errors}>
      <DangerTextButton onClick={() => void deleteRoom(room)}>{t('roomSettings.deleteButton')}</DangerTextButton>
      <div className="ChannelForm-pair">
        <Button type="button" variant="outlined" onClick={close}>
          {t('roomSettings.cancelButton')}
        </Button>
        <Button type="submit" disabled={formState.isSubmitting}>
          {t(formState.isSubmitting ? 'roomSettings.submitButtonLoading' : 'roomSettings.submitButton')}
        </Button>
      </div>
    </RoomForm>
  );
}
