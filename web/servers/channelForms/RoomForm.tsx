import type { ReactNode } from 'react';
import type { FieldErrors, UseFormRegister } from 'react-hook-form';
import { useTranslation } from 'react-i18next';
import { useChannelsStore } from '../../data/stores/useChannelsStore';
import { i18n } from '../../platform/i18n/i18n';
import { TextField } from '../../ui/fields';
import { ChannelLabel } from '../channelList/ChannelLabel';
import './channelForms.css';

export interface RoomFormValues {
  name: string;
}

interface RoomFormProps {
  parentId: string;
  onSubmit: () => void;
  register: UseFormRegister<RoomFormValues>;
  errors: FieldErrors<RoomFormValues>;
  children: ReactNode;
}

/** A room's one field under the channel it belongs to. */
export function RoomForm({ parentId, onSubmit, register, errors, children }: RoomFormProps) {
  const { t } = useTranslation(undefined, { i18n });
  const parent = useChannelsStore((state) => state.byId[parentId]);
  return (
    <form
      className="RoomForm"
      noValidate
      onSubmit={(event) => {
        event.preventDefault();
        onSubmit();
      }}
    >
      {parent && (
        <div className="RoomForm-parent">
          <ChannelLabel channel={parent} />
        </div>
      )}
      {errors.root?.message && (
        <p className="ChannelForm-error" role="alert">
          {errors.root.message}
        </p>
      )}
      <TextField label={t('createRoom.nameLabel')} errorMessage={errors.name?.message} {...register('name', { required: t('createRoom.errors.nameRequired') })} />
      <div className="ChannelForm-buttons">{children}</div>
    </form>
  );
}
