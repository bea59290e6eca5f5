import type { Traits } from './identities';
import { Messages, type UiText } from './messages';

export const isEmail = (text: string): boolean => /^[^\s@]+@[^\s@]+\.[^\s@]+$/.test(text);

function isCalendarDate(text: string): boolean {
  const match = /^(\d{4})-(\d{2})-(\d{2})$/.exec(text);
  if (!match) return false;
  const date = new Date(Date.UTC(Number(match[1]), Number(match[2]) - 1, Number(match[3])));
  return date.toISOString().startsWith(text);
}

// The last calendar date anywhere on Earth right now (UTC+14): someone born today may register
// from the easternmost zone while the service's own date is still yesterday.
const LATEST_OFFSET_MS = 14 * 3_600_000;

/** A birthday that has already come: a calendar date, not after today in any time zone. */
export const isPastDate = (nowMs: number) => (text: string): boolean =>
  isCalendarDate(text) && text <= new Date(nowMs + LATEST_OFFSET_MS).toISOString().slice(0, 10);

type TraitRule = { name: keyof Traits; format?: { name: string; valid: (value: string) => boolean } };

// The identity schema: every trait required; e-mail and birthday with their formats.
const rules = (nowMs: number): TraitRule[] => [
  { name: 'email', format: { name: 'email', valid: isEmail } },
  { name: 'display_name' },
  { name: 'birthday', format: { name: 'date', valid: isPastDate(nowMs) } },
];

export interface TraitsCheck {
  /** The submitted values, to show back in the form. */
  values: Record<string, string>;
  /** Messages by field; empty when the traits are valid. */
  problems: Record<string, UiText[]>;
  /** The traits, when they are valid. */
  traits?: Traits;
}

/** Checks submitted traits against the identity schema, at the service's time `nowMs`. */
export function checkTraits(submitted: unknown, nowMs: number): TraitsCheck {
  const source = typeof submitted === 'object' && submitted !== null ? (submitted as Record<string, unknown>) : {};
  const problems: Record<string, UiText[]> = {};
  const values: Record<string, string> = {};
  for (const rule of rules(nowMs)) {
    const field = `traits.${rule.name}`;
    const value = source[rule.name];
    if (typeof value !== 'string' || value === '') {
      problems[field] = [Messages.required(rule.name)];
      continue;
    }
    values[field] = value;
    if (rule.format && !rule.format.valid(value)) problems[field] = [Messages.invalidFormat(value, rule.format.name)];
  }
  if (Object.keys(problems).length > 0) return { values, problems };
  const traits = { email: values['traits.email'], display_name: values['traits.display_name'], birthday: values['traits.birthday'] };
  return { values, problems, traits };
}
