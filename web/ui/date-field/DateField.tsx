import { useCallback, useId, useLayoutEffect, useRef, useState, type ReactNode, type Ref } from 'react';
import { useTranslation } from 'react-i18next';
import { i18n } from '../../platform/i18n/i18n';
import type { Language } from '../../platform/settings/userSettingsSchema';
import { FieldBlock } from '../fields/FieldBlock';
import { Input } from '../fields/Input';
import { mergeRefs } from '../fields/mergeRefs';
import { Icon } from '../icons/Icon';
import { rectOf, viewportSize, type AnchorRect, type Position, type Size } from '../placement/geometry';
import { VIEWPORT_MARGIN } from '../placement/layers';
import { computePopoverPosition } from '../placement/popoverPosition';
import { useOutsidePointerDown } from '../placement/useOutsidePointerDown';
import { useViewportFollow } from '../placement/useViewportFollow';
import { clampDate } from './calendarMonth';
import { DateCalendar } from './DateCalendar';
import { DATE_FORMATS, formatDateText, isIsoDate, isoDateOf, maskDateText, parseDateText, type DateFormat } from './dateText';
import '../fields/FieldAdornment.css';
import './DateField.css';

export interface DateFieldProps {
  /**
   * The date as "YYYY-MM-DD"; "" when the field is empty; while the typed text names no date, that
   * text itself (never an ISO date then), so a form can tell a missing date from a wrong one.
   */
  value: string;
  onChange: (value: string) => void;
  /** The focus has left the field and its calendar. */
  onBlur?: () => void;
  name?: string;
  id?: string;
  ref?: Ref<HTMLInputElement>;
  label?: ReactNode;
  errorMessage?: ReactNode;
  /** The first and last days the calendar offers ("YYYY-MM-DD"); whether a typed date may be outside is the form's rule. */
  min?: string;
  max?: string;
  disabled?: boolean;
}

const GAP = 4;

/** Under the field, or over it when only there the calendar fits. */
function calendarPosition(anchor: AnchorRect, panel: Size, viewport: Size): Position {
  const fitsBelow = anchor.bottom + GAP + panel.height <= viewport.height - VIEWPORT_MARGIN;
  const fitsAbove = anchor.top - GAP - panel.height >= VIEWPORT_MARGIN;
  return computePopoverPosition(anchor, panel, viewport, !fitsBelow && fitsAbove ? 'top-start' : 'bottom-start', GAP);
}

const shownText = (value: string, format: DateFormat) => (isIsoDate(value) ? formatDateText(value, format) : value);

/**
 * A date typed and shown as the interface language writes it, with the format as placeholder
 * and a calendar button (Alt+Down in the field opens the calendar too). A language switch
 * rewrites the date at once.
 */
export function DateField({ value, onChange, onBlur, name, id, ref, label, errorMessage, min, max, disabled }: DateFieldProps) {
  const { t, i18n: translation } = useTranslation(undefined, { i18n });
  const format = DATE_FORMATS[(translation.resolvedLanguage ?? translation.language) as Language] ?? DATE_FORMATS.ru;
  const generatedId = useId();
  const inputId = id ?? generatedId;
  const calendarId = `${inputId}-calendar`;
  const inputRef = useRef<HTMLInputElement | null>(null);
  const boxRef = useRef<HTMLDivElement>(null);
  const panelRef = useRef<HTMLDivElement>(null);
  // The text as typed ("1.2.2026") stands while it still names the value, in the language it was typed in.
  const [draft, setDraft] = useState<{ text: string; value: string; format: DateFormat } | null>(null);
  const [open, setOpen] = useState(false);
  const [position, setPosition] = useState<Position | null>(null);

  const text = draft && draft.value === value && draft.format === format ? draft.text : shownText(value, format);

  const place = useCallback(() => {
    const anchor = boxRef.current;
    const panel = panelRef.current;
    if (!anchor || !panel) return;
    const { width, height } = rectOf(panel);
    setPosition(calendarPosition(rectOf(anchor), { width, height }, viewportSize()));
  }, []);

  useLayoutEffect(() => {
    if (open) place();
    else setPosition(null);
  }, [open, place]);
  useViewportFollow(open, place);
  useOutsidePointerDown(open, [boxRef, panelRef], () => setOpen(false));

  const type = (typed: string) => {
    const masked = maskDateText(typed, format);
    const next = masked === '' ? '' : (parseDateText(masked, format) ?? masked);
    setDraft({ text: masked, value: next, format });
    onChange(next);
  };

  const closeToField = () => {
    setOpen(false);
    inputRef.current?.focus();
  };

  const choose = (iso: string) => {
    setDraft(null);
    onChange(iso);
    closeToField();
  };

  const isInside = (node: EventTarget | null) =>
    node instanceof Node && Boolean(boxRef.current?.contains(node) || panelRef.current?.contains(node));

  const today = isoDateOf(new Date());
  return (
    <FieldBlock label={label} labelFor={inputId} keepLabelRow errorMessage={errorMessage}>
      <div
        ref={boxRef}
        className="DateField"
        // Keys and focus moving out of the calendar bubble here too: the calendar is this field's child.
        onKeyDown={(event) => {
          if (event.key !== 'Escape' || !open) return;
          // Handled here, so a dialog around the field stays open.
          event.preventDefault();
          closeToField();
        }}
        onBlur={(event) => {
          if (isInside(event.relatedTarget)) return;
          setOpen(false);
          setDraft(null);
          onBlur?.();
        }}
      >
        <Input
          id={inputId}
          ref={mergeRefs(ref, inputRef)}
          name={name}
          type="text"
          inputMode="numeric"
          autoComplete="off"
          maxLength={10}
          placeholder={t('kit.dateField.format')}
          value={text}
          disabled={disabled}
          hasError={Boolean(errorMessage)}
          onChange={(event) => type(event.target.value)}
          onKeyDown={(event) => {
            if (event.key === 'ArrowDown' && event.altKey) {
              event.preventDefault();
              setOpen(true);
            }
          }}
        />
        <button
          type="button"
          className="FieldAdornment DateField-button"
          aria-label={t('controls.openCalendar')}
          aria-haspopup="dialog"
          aria-expanded={open}
          aria-controls={open ? calendarId : undefined}
          disabled={disabled}
          onClick={() => (open ? closeToField() : setOpen(true))}
        >
          <Icon name="calendar" size="md" />
        </button>
        {open && (
          <DateCalendar
            id={calendarId}
            format={format}
            selected={isIsoDate(value) ? value : null}
            start={clampDate(isIsoDate(value) ? value : today, min, max)}
            today={today}
            min={min}
            max={max}
            position={position}
            panelRef={panelRef}
            onChoose={choose}
          />
        )}
      </div>
    </FieldBlock>
  );
}
