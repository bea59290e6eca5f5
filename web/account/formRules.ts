import { t } from '../platform/i18n/i18n';

/** One check of a text field: the message when the value fails it, else undefined. */
export type FieldRule<Values = unknown> = (value: string, values: Values) => string | undefined;

/** An e-mail address as the account forms accept it: anything with "@" and a dot after it (unanchored). */
export const EMAIL_PATTERN = /\S+@\S+\.\S+/;

export const required =
  (key: string): FieldRule =>
  (value) =>
    value === '' ? t(key) : undefined;

// The limit is also the count that picks the noun's plural form ("символ", "символа", "символов").
export const minLength =
  (min: number, key: string): FieldRule =>
  (value) =>
    value.length < min ? t(key, { min, count: min }) : undefined;

export const maxLength =
  (max: number, key: string): FieldRule =>
  (value) =>
    value.length > max ? t(key, { max, count: max }) : undefined;

export const matches =
  (pattern: RegExp, key: string): FieldRule =>
  (value) =>
    pattern.test(value) ? undefined : t(key);

/** The first failing rule's message: a field shows one message at a time. */
export function firstFailure<Values>(rules: readonly FieldRule<Values>[], value: string, values: Values): string | undefined {
  for (const rule of rules) {
    const message = rule(value, values);
    if (message !== undefined) return message;
  }
  return undefined;
}

/** The rules as a react-hook-form `validate` option. */
export function validateWith<Values>(rules: readonly FieldRule<Values>[]) {
  return {
    validate: (value: unknown, values: Values): string | true =>
      firstFailure(rules, typeof value === 'string' ? value : '', values) ?? true,
  };
}
