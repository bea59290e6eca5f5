import { useId, useState, type ReactNode } from 'react';
import { Controller, type UseFormReturn } from 'react-hook-form';
import { useTranslation } from 'react-i18next';
import { i18n } from '../../platform/i18n/i18n';
import { IconButton } from '../../ui/buttons';
import { IconTextField, PasswordField, Switch, TextField } from '../../ui/fields';
import { IconPicker } from '../../ui/image';
import { Popover } from '../../ui/popover';
import { Select } from '../../ui/select';
import { CHANNEL_PASSWORD_MAX_LENGTH, CHANNEL_PASSWORD_MIN_LENGTH } from '../channels';
import {
  CHANNEL_DESCRIPTION_MAX_LENGTH,
  CHANNEL_NAME_MAX_LENGTH,
  CHANNEL_NAME_MIN_LENGTH,
  channelNameError,
  channelPasswordError,
  type ChannelFormMode,
  type ChannelFormValues,
} from './channelFormRules';
import './channelForms.css';

interface ChannelFormProps {
  form: UseFormReturn<ChannelFormValues>;
  mode: ChannelFormMode;
  onSubmit: (values: ChannelFormValues) => Promise<void>;
  /** The buttons of the variant. */
  children: ReactNode;
}

/** The fields shared by creating a channel and changing one. */
export function ChannelForm({ form, mode, onSubmit, children }: ChannelFormProps) {
  const { t } = useTranslation(undefined, { i18n });
  const { register, control, watch, setValue, formState, handleSubmit } = form;
  const { errors } = formState;
  const [pickerOpen, setPickerOpen] = useState(false);
  const privateLabelId = useId();
  const iconId = watch('icon_sprite.icon_id');
  const isPrivate = watch('is_private');

  return (
    <form className="ChannelForm" noValidate onSubmit={(event) => void handleSubmit(onSubmit)(event)}>
      {errors.root?.message && (
        <p className="ChannelForm-error" role="alert">
          {errors.root.message}
        </p>
      )}
      <IconTextField
        label={t('channelForm.nameLabel')}
        errorMessage={errors.name?.message}
        iconSlot={
          <Popover
            open={pickerOpen}
            onOpenChange={setPickerOpen}
            placement="bottom-start"
            trigger={(trigger) => <IconButton {...trigger} iconName={iconId} isImage size="md" aria-label={t('channelForm.nameLabel')} />}
          >
            <IconPicker
              value={iconId}
              withSearch={false}
              onSelect={(id) => {
                setValue('icon_sprite.icon_id', id, { shouldDirty: true, shouldTouch: true });
                setPickerOpen(false);
              }}
            />
          </Popover>
        }
        {...register('name', {
          validate: (value) => {
            const code = channelNameError(value);
            return code === undefined || t(`channelForm.errors.${code}`, { min: CHANNEL_NAME_MIN_LENGTH, max: CHANNEL_NAME_MAX_LENGTH, count: CHANNEL_NAME_MAX_LENGTH });
          },
        })}
      />
      <TextField
        label={t('channelForm.descriptionLabel')}
        errorMessage={errors.description?.message}
        {...register('description', {
          maxLength: {
            value: CHANNEL_DESCRIPTION_MAX_LENGTH,
            message: t('channelForm.errors.descriptionLength', { max: CHANNEL_DESCRIPTION_MAX_LENGTH, count: CHANNEL_DESCRIPTION_MAX_LENGTH }),
          },
        })}
      />
      <Controller
        control={control}
        name="adult_restriction"
        render={({ field }) => (
          <Select
            label={t('channelForm.adultLabel')}
            fullWidth
            value={field.value}
            onChange={(value) => field.onChange(value)}
            options={[
              { value: 'none', label: t('channelForm.adultOptions.none') },
              { value: 'adult', label: t('channelForm.adultOptions.adult') },
            ]}
          />
        )}
      />
      <Controller
        control={control}
        name="kind"
        render={({ field }) => (
          <Select
            label={t('channelForm.kindLabel')}
            fullWidth
            disabled={mode === 'settings'}
            value={field.value}
            onChange={(value) => field.onChange(value)}
            options={[
              { value: 'voice_text', label: t('channelForm.kindOptions.voiceText') },
              { value: 'text', label: t('channelForm.kindOptions.text') },
            ]}
          />
        )}
      />
      <Controller
        control={control}
        name="is_private"
        render={({ field }) => (
          <div className="ChannelForm-switch">
            <span id={privateLabelId}>{t('channelForm.privateLabel')}</span>
            <Switch checked={field.value} onChange={field.onChange} labelledBy={privateLabelId} />
          </div>
        )}
      />
      {isPrivate && (
        <PasswordField
          label={t('channelForm.passwordLabel')}
          placeholder={mode === 'settings' ? t('channelForm.passwordKeepPlaceholder') : undefined}
          autoComplete="new-password"
          errorMessage={errors.password?.message}
          {...register('password', {
            validate: (value) => {
              const code = channelPasswordError(value, mode);
              return (
                code === undefined ||
                t(`channelForm.errors.${code}`, { min: CHANNEL_PASSWORD_MIN_LENGTH, max: CHANNEL_PASSWORD_MAX_LENGTH, count: CHANNEL_PASSWORD_MAX_LENGTH })
              );
            },
          })}
        />
      )}
      <div className="ChannelForm-buttons">{children}</div>
    </form>
  );
}
