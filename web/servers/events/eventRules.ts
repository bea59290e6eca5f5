import { ApiError, ApiErrorCode, NetworkError } from '../../data/api/apiErrors';

// What makes a server event acceptable before it is sent, and how a refused save is told.

export const EVENT_NAME_MIN_LENGTH = 2;
export const EVENT_NAME_MAX_LENGTH = 80;
export const EVENT_DESCRIPTION_MAX_LENGTH = 500;
export const EVENT_MIN_DURATION_MS = 5 * 60_000;
export const EVENT_MAX_DURATION_MS = 7 * 24 * 60 * 60_000;

export type EventNameError = 'nameRequired' | 'nameInvisible' | 'nameLength';
export type EventTimesError = 'dateRequired' | 'endBeforeStart' | 'tooShort' | 'tooLong' | 'endsInPast';
export type EventEditorMode = 'create' | 'edit';
export type ServerEventErrorKind = 'offline' | 'capReached' | 'gone' | 'denied' | 'unavailable' | 'generic';

export const codePointLength = (text: string): number => [...text].length;

// Hangul fillers and the blank Braille pattern draw nothing, though they are letters and symbols.
const BLANK_LOOKALIKES = new Set([0x115f, 0x1160, 0x3164, 0xffa0, 0x2800]);
const INVISIBLE = /^[\s\p{Cc}\p{Cf}]$/u;

export function hasVisibleCharacter(text: string): boolean {
  for (const character of text) {
    if (!INVISIBLE.test(character) && !BLANK_LOOKALIKES.has(character.codePointAt(0)!)) return true;
  }
  return false;
}

export function validateEventName(text: string): EventNameError | undefined {
  const trimmed = text.trim();
  if (trimmed === '') return 'nameRequired';
  if (!hasVisibleCharacter(trimmed)) return 'nameInvisible';
  const length = codePointLength(trimmed);
  if (length < EVENT_NAME_MIN_LENGTH || length > EVENT_NAME_MAX_LENGTH) return 'nameLength';
  return undefined;
}

export function validateEventDescription(text: string): 'descriptionLength' | undefined {
  return codePointLength(text.trim()) > EVENT_DESCRIPTION_MAX_LENGTH ? 'descriptionLength' : undefined;
}

/** Editing may keep an event that has already ended; a new one must end in the future. */
export function validateEventTimes(
  startsAt: number | null | undefined,
  endsAt: number | null | undefined,
  mode: EventEditorMode,
  now: number = Date.now(),
): EventTimesError | undefined {
  if (startsAt == null || endsAt == null) return 'dateRequired';
  const duration = endsAt - startsAt;
  if (duration <= 0) return 'endBeforeStart';
  if (duration < EVENT_MIN_DURATION_MS) return 'tooShort';
  if (duration > EVENT_MAX_DURATION_MS) return 'tooLong';
  if (mode === 'create' && endsAt <= now) return 'endsInPast';
  return undefined;
}

export function serverEventErrorKind(error: unknown): ServerEventErrorKind {
  if (error instanceof NetworkError) return 'offline';
  if (!(error instanceof ApiError)) return 'generic';
  if (error.code === ApiErrorCode.FAILED_PRECONDITION) return 'capReached';
  if (error.code === ApiErrorCode.NOT_FOUND) return 'gone';
  if (error.code === ApiErrorCode.PERMISSION_DENIED) return 'denied';
  if (error.code === ApiErrorCode.INTERNAL || error.code === ApiErrorCode.UNAVAILABLE || error.status >= 500) return 'unavailable';
  return 'generic';
}
