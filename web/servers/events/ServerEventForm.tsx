import { useRef } from 'react';
import { Controller, useForm } from 'react-hook-form';
import { useTranslation } from 'react-i18next';
import { msToZonedDateTime, zonedDateTimeToMs } from '../../data/dates/zonedTime';
import type { ServerEventView } from '../../data/stores/useServerEventsStore';
import { i18n } from '../../platform/i18n/i18n';
import { Button, DangerTextButton } from '../../ui/buttons';
import { DateField, isIsoDate } from '../../ui/date-field';
import { TextareaField, TextField, TimeField } from '../../ui/fields';
import { confirm, Modal } from '../../ui/modal';
import type { ServerEventFields } from '../serverEvents';
import {
  EVENT_DESCRIPTION_MAX_LENGTH,
  EVENT_NAME_MAX_LENGTH,
  EVENT_NAME_MIN_LENGTH,
  validateEventDescription,
  validateEventName,
  validateEventTimes,
  type EventEditorMode,
} from './eventRules';
import './events.css';

interface EventFormValues {
  name: string;
  startDate: string;
  startTime: string;
  endDate: string;
  endTime: string;
  description: string;
}

const EMPTY: EventFormValues = { name: '', startDate: '', startTime: '', endDate: '', endTime: '', description: '' };

function initialValues(event: ServerEventView | undefined, zone: string | undefined): EventFormValues {
  if (!event) return EMPTY;
  const start = msToZonedDateTime(event.startsAt, zone);
  const end = msToZonedDateTime(event.endsAt, zone);
  return { name: event.name, startDate: start.date, startTime: start.time, endDate: end.date, endTime: end.time, description: event.description };
}

export interface ServerEventFormProps {
  mode: EventEditorMode;
  timeZone: string | null | undefined;
  /** The event being edited. */
  initial?: ServerEventView;
  onSubmit: (fields: ServerEventFields) => Promise<void>;
  onClose: () => void;
  onDelete?: () => void;
  submitError?: string | null;
  disabled?: boolean;
}

/** The event dialog's fields; dates and times are read in the server's zone as the form first saw it. */
export function ServerEventForm({ mode, timeZone, initial, onSubmit, onClose, onDelete, submitError, disabled = false }: ServerEventFormProps) {
  const { t } = useTranslation(undefined, { i18n });
  // A zone change while the dialog is open must not move what the fields mean.
  const zoneRef = useRef<string | undefined>(undefined);
  if (zoneRef.current === undefined && timeZone) zoneRef.current = timeZone;
  const zone = zoneRef.current;
  const startValues = useRef(initialValues(initial, zone)).current;
  const { register, handleSubmit, formState, control } = useForm<EventFormValues>({ mode: 'onSubmit', defaultValues: startValues });
  const { errors, isSubmitting, isDirty } = formState;

  /** A date and time left as they were keep the stored instant exactly. */
  const instant = (date: string, time: string, stored: number | undefined, was: [string, string]) =>
    mode === 'edit' && stored !== undefined && date === was[0] && time === was[1] ? stored : zonedDateTimeToMs(date, time, zone);
  const startOf = (values: EventFormValues) => instant(values.startDate, values.startTime, initial?.startsAt, [startValues.startDate, startValues.startTime]);
  const endOf = (values: EventFormValues) => instant(values.endDate, values.endTime, initial?.endsAt, [startValues.endDate, startValues.endTime]);
  // A date that is not one is its own field's error, not its time's.
  const unreadable = (date: string) => date !== '' && !isIsoDate(date);
  const exists = (date: string, time: string) =>
    !date || !time || unreadable(date) || zonedDateTimeToMs(date, time, zone) !== null || t('events.validation.nonexistentTime');
  const dateField = (name: 'startDate' | 'endDate', label: string) => (
    <Controller
      control={control}
      name={name}
      rules={{
        required: t('events.validation.dateRequired'),
        validate: (value) => !unreadable(value) || t('events.validation.dateInvalid', { format: t('kit.dateField.format') }),
      }}
      render={({ field }) => (
        <DateField {...field} label={label} errorMessage={errors[name]?.message} />
      )}
    />
  );
  const message = (code: string | undefined, max = 0) =>
    code === undefined || t(`events.validation.${code}`, { min: EVENT_NAME_MIN_LENGTH, max, count: max });

  const close = async () => {
    if (!isDirty) return onClose();
    const confirmed =
      mode === 'create'
        ? await confirm({
            title: t('events.confirmClose.title'),
            description: t('events.confirmClose.description'),
            confirmLabel: t('events.confirmClose.confirm'),
            cancelLabel: t('events.cancel'),
          })
        : await confirm({ title: t('events.confirmDiscard.title'), confirmLabel: t('events.confirmDiscard.confirm'), cancelLabel: t('events.confirmDiscard.cancel') });
    if (confirmed) onClose();
  };

  const submit = async (values: EventFormValues) => {
    const startsAt = startOf(values);
    const endsAt = endOf(values);
    if (startsAt === null || endsAt === null) return;
    await onSubmit({ name: values.name.trim(), description: values.description.trim(), startsAt, endsAt });
  };

  const busy = isSubmitting || disabled;
  return (
    <Modal open onClose={() => void close()} title={t(mode === 'create' ? 'events.createTitle' : 'events.editTitle')} closeOnOverlayClick={false}>
      <form className="ServerEventForm" noValidate onSubmit={(event) => void handleSubmit(submit)(event)}>
        <TextField
          label={t('events.fields.name')}
          placeholder={t('events.fields.namePlaceholder')}
          errorMessage={errors.name?.message}
          {...register('name', { validate: (value) => message(validateEventName(value), EVENT_NAME_MAX_LENGTH) })}
        />
        <div className="ServerEventForm-row">
          {dateField('startDate', t('events.fields.startDate'))}
          <TimeField
            label={t('events.fields.startTime')}
            errorMessage={errors.startTime?.message}
            {...register('startTime', { required: t('events.validation.dateRequired'), validate: (value, values) => exists(values.startDate, value) })}
          />
        </div>
        <div className="ServerEventForm-row">
          {dateField('endDate', t('events.fields.endDate'))}
          <TimeField
            label={t('events.fields.endTime')}
            errorMessage={errors.endTime?.message}
            {...register('endTime', {
              validate: (value, values) => {
                const existence = exists(values.endDate, value);
                if (existence !== true) return existence;
                return unreadable(values.startDate) || unreadable(values.endDate) || message(validateEventTimes(startOf(values), endOf(values), mode));
              },
            })}
          />
        </div>
        <TextareaField
          label={t('events.fields.description')}
          placeholder={t('events.fields.descriptionPlaceholder')}
          rows={6}
          errorMessage={errors.description?.message}
          {...register('description', { validate: (value) => message(validateEventDescription(value), EVENT_DESCRIPTION_MAX_LENGTH) })}
        />
        {submitError && (
          <p className="ServerEventForm-error" role="alert">
            {submitError}
          </p>
        )}
        {mode === 'edit' && onDelete && (
          <DangerTextButton className="ServerEventForm-delete" disabled={busy} onClick={onDelete}>
            {t('events.deleteEvent')}
          </DangerTextButton>
        )}
        {mode === 'create' ? (
          <Button type="submit" fullWidth disabled={busy}>
            {t(isSubmitting ? 'events.creating' : 'events.create')}
          </Button>
        ) : (
          <div className="ServerEventForm-buttons">
            <Button type="button" variant="outlined" onClick={() => void close()}>
              {t('events.cancel')}
            </Button>
            <Button type="submit" disabled={busy}>
              {t(isSubmitting ? 'events.saving' : 'events.save')}
            </Button>
          </div>
        )}
      </form>
    </Modal>
  );
}
