import { TIME_ZONE_GROUPS } from './timeZoneGroups';

// The platform's canonical name of each zone asked about; null when it rejects the name.
const canonicalNames = new Map<string, string | null>();

function canonicalZone(zone: string): string | null {
  if (!canonicalNames.has(zone)) {
    let canonical: string | null;
    try {
      canonical = new Intl.DateTimeFormat('en-US', { timeZone: zone }).resolvedOptions().timeZone;
    } catch {
      canonical = null;
    }
    canonicalNames.set(zone, canonical);
  }
  return canonicalNames.get(zone)!;
}

/** The zone when the platform knows it, else "UTC". */
export function safeTimeZone(zone: string | null | undefined): string {
  return zone && canonicalZone(zone) !== null ? zone : 'UTC';
}

export interface TimeZoneOption {
  value: string;
  label: string;
}

/** The selectable zones in table order, labelled by the "timezones" translations. */
export function timeZoneOptions(translate: (value: string) => string): TimeZoneOption[] {
  return TIME_ZONE_GROUPS.map((group) => ({ value: group.value, label: translate(group.value) }));
}

/** The group a zone belongs to: by name, else by the platform's canonical name; null when none. */
export function findTimeZoneGroup(zone: string | null | undefined): string | null {
  if (!zone) return null;
  const named = TIME_ZONE_GROUPS.find((group) => group.value === zone || group.zones.includes(zone));
  if (named) return named.value;
  const canonical = canonicalZone(zone);
  if (canonical === null) return null;
  const same = (name: string) => canonicalZone(name) === canonical;
  return TIME_ZONE_GROUPS.find((group) => same(group.value) || group.zones.some(same))?.value ?? null;
}

const offsetFormatters = new Map<string, Intl.DateTimeFormat>();

function offsetFormatter(zone: string): Intl.DateTimeFormat {
  let formatter = offsetFormatters.get(zone);
  if (!formatter) {
    formatter = new Intl.DateTimeFormat('en-US', { timeZone: zone, timeZoneName: 'longOffset' });
    offsetFormatters.set(zone, formatter);
  }
  return formatter;
}

/** The zone's offset from UTC at that instant in minutes, east positive; null when unknown. */
export function zoneOffsetMinutes(zone: string, date: Date): number | null {
  if (canonicalZone(zone) === null || !Number.isFinite(date.getTime())) return null;
  const name = offsetFormatter(zone).formatToParts(date).find((part) => part.type === 'timeZoneName')?.value ?? '';
  const match = /GMT([+-])(\d{2}):(\d{2})/.exec(name);
  if (match) return (match[1] === '-' ? -1 : 1) * (Number(match[2]) * 60 + Number(match[3]));
  return name === 'GMT' ? 0 : null;
}

/** 180 gives "UTC +3", -570 "UTC -9:30", 0 "UTC 0". */
export function formatUtcOffset(minutes: number): string {
  if (minutes === 0) return 'UTC 0';
  const sign = minutes < 0 ? '-' : '+';
  const hours = Math.floor(Math.abs(minutes) / 60);
  const rest = Math.abs(minutes) % 60;
  return `UTC ${sign}${hours}${rest === 0 ? '' : `:${String(rest).padStart(2, '0')}`}`;
}

export function utcOffsetLabel(zone: string | null | undefined, date: Date = new Date()): string | null {
  if (!zone) return null;
  const minutes = zoneOffsetMinutes(zone, date);
  return minutes === null ? null : formatUtcOffset(minutes);
}
