import type { UseFormReturn } from 'react-hook-form';
import { useTranslation } from 'react-i18next';
import { i18n } from '../../platform/i18n/i18n';
import { TextField } from '../../ui/fields/TextField';
import { Divider } from '../../ui/rows/Divider';
import { ServerAvatarField } from './ServerAvatarField';
import { ServerCoverField } from './ServerCoverField';
import { ServerGamesField } from './ServerGamesField';
import { ServerPrivateField } from './ServerPrivateField';
import type { CreateServerExtras, CreateServerValues } from './createServerValues';
import './serverForm.css';

interface CreateServerFieldsProps {
  form: UseFormReturn<CreateServerValues>;
  extras: CreateServerExtras;
  onExtrasChange: (change: Partial<CreateServerExtras>) => void;
  formError: string | null;
}

export function CreateServerFields({ form, extras, onExtrasChange, formError }: CreateServerFieldsProps) {
  const { t } = useTranslation(undefined, { i18n });
  const sprite = form.watch('icon_sprite');
  const nameError = form.formState.errors.name?.message;
  const mark = { shouldDirty: true, shouldTouch: true, shouldValidate: true } as const;
  return (
    <div className="CreateServerFields">
      {formError && (
        <p className="ServerForm-error" role="alert">
          {formError}
        </p>
      )}
      <ServerAvatarField
        label={t('createServer.nameLabel')}
        placeholder="awesome_server"
        nameError={nameError}
        iconId={sprite.icon_id}
        iconColor={sprite.icon_color}
        image={extras.image}
        onIconChange={(iconId, color) => {
          onExtrasChange({ image: null });
          form.setValue('icon_sprite.icon_id', iconId, mark);
          form.setValue('icon_sprite.icon_color', color, mark);
        }}
        onImageChange={(image) => onExtrasChange({ image })}
        {...form.register('name', { required: t('createServer.errors.nameRequired') })}
      />
      <ServerCoverField value={extras.cover} onChange={(cover) => onExtrasChange({ cover })} onRemove={() => onExtrasChange({ cover: null })} />
      <Divider variant="secondary" />
      <TextField label="Описание" placeholder="О чём ваш сервер" {...form.register('description')} />
      <ServerGamesField value={extras.tags} onChange={(tags) => onExtrasChange({ tags })} />
      <Divider variant="secondary" />
      <ServerPrivateField checked={extras.isPrivate} onChange={(isPrivate) => onExtrasChange({ isPrivate })} />
    </div>
  );
}
