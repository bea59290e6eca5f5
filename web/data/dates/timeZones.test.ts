import { describe, expect, it } from 'vitest';
import { i18n } from '../../platform/i18n/i18n';
import { TIME_ZONE_GROUPS } from './timeZoneGroups';
import { findTimeZoneGroup, formatUtcOffset, safeTimeZone, timeZoneOptions, utcOffsetLabel, zoneOffsetMinutes } from './timeZones';
import { formatEventRange, msToZonedDateTime, zonedDateTimeToMs } from './zonedTime';

const at = (iso: string) => new Date(iso).getTime();

describe('the zone table', () => {
  it('holds 139 groups and 450 further names, each name once', () => {
    const names = TIME_ZONE_GROUPS.flatMap((group) => [group.value, ...group.zones]);
    expect(TIME_ZONE_GROUPS).toHaveLength(139);
    expect(names).toHaveLength(589);
    expect(new Set(names).size).toBe(names.length);
    expect(findTimeZoneGroup('Antarctica/South_Pole')).toBe('Pacific/Auckland');
  });

  it('labels every group with its translation', () => {
    const options = timeZoneOptions(i18n.getFixedT('en', 'timezones'));
    expect(options[0]).toEqual({ value: 'Etc/GMT+12', label: '(UTC-12:00) International Date Line West' });
    expect(options.every((option) => option.label.startsWith('(UTC'))).toBe(true);
  });

  it.each([
    ['Asia/Kolkata', 'Asia/Calcutta'],
    ['Europe/Sofia', 'Europe/Kiev'],
    ['Europe/Kyiv', 'Europe/Kiev'],
    ['Pacific/Kanton', 'Etc/GMT-13'],
    ['America/Ciudad_Juarez', null],
    ['Nowhere/Atlantis', null],
    ['', null],
  ])('finds the group of %s: %s', (zone, group) => {
    expect(findTimeZoneGroup(zone)).toBe(group);
  });

  it('answers UTC for a zone the platform does not know', () => {
    expect(safeTimeZone('Europe/Paris')).toBe('Europe/Paris');
    expect(safeTimeZone('Nowhere/Atlantis')).toBe('UTC');
    expect(safeTimeZone(undefined)).toBe('UTC');
  });
});

describe('offsets', () => {
  it.each([
    [0, 'UTC 0'],
    [180, 'UTC +3'],
    [-570, 'UTC -9:30'],
    [345, 'UTC +5:45'],
  ])('%i minutes read %s', (minutes, text) => {
    expect(formatUtcOffset(minutes)).toBe(text);
  });

  it('follows the zone across its daylight-saving change', () => {
    expect(zoneOffsetMinutes('America/New_York', new Date('2024-03-10T06:59:00Z'))).toBe(-300);
    expect(zoneOffsetMinutes('America/New_York', new Date('2024-03-10T07:00:00Z'))).toBe(-240);
    expect(utcOffsetLabel('Australia/Lord_Howe', new Date('2024-07-01T00:00:00Z'))).toBe('UTC +10:30');
    expect(utcOffsetLabel('Etc/UTC', new Date())).toBe('UTC 0');
    expect(utcOffsetLabel('Nowhere/Atlantis')).toBeNull();
    expect(utcOffsetLabel('')).toBeNull();
  });
});

describe('wall-clock times in a zone', () => {
  it.each([
    ['2024-03-10', '01:30', 'America/New_York', at('2024-03-10T06:30:00Z')],
    ['2024-03-10', '03:30', 'America/New_York', at('2024-03-10T07:30:00Z')],
    ['2024-03-10', '02:30', 'America/New_York', null],
    ['2024-3-10', '10:00', 'America/New_York', null],
    ['2024-02-30', '10:00', 'UTC', null],
    ['', '10:00', 'UTC', null],
    ['2024-06-01', '', 'UTC', null],
    ['2024-06-01', '12:00', 'Nowhere/Atlantis', at('2024-06-01T12:00:00Z')],
  ])('%s %s in %s is %s', (date, time, zone, ms) => {
    expect(zonedDateTimeToMs(date, time, zone)).toBe(ms);
  });

  it('reads an instant back as the wall clock of the zone on both sides of the change', () => {
    expect(msToZonedDateTime(at('2024-03-10T06:30:00Z'), 'America/New_York')).toEqual({ date: '2024-03-10', time: '01:30' });
    expect(msToZonedDateTime(at('2024-03-10T07:30:00Z'), 'America/New_York')).toEqual({ date: '2024-03-10', time: '03:30' });
  });
});

describe('formatEventRange', () => {
  const now = at('2024-06-15T12:00:00Z');

  it.each([
    ['one day', '2024-06-20T10:00:00Z', '2024-06-20T12:00:00Z', 'UTC', '20 Jun 10:00\u201312:00'],
    ['across midnight', '2024-06-20T22:00:00Z', '2024-06-21T01:00:00Z', 'UTC', '20 Jun 22:00 \u2014 21 Jun 01:00'],
    ['into next year', '2024-12-31T22:00:00Z', '2025-01-01T01:00:00Z', 'UTC', '31 Dec 2024 22:00 \u2014 1 Jan 2025 01:00'],
    ['across a daylight-saving change', '2024-03-10T06:00:00Z', '2024-03-10T08:00:00Z', 'America/New_York', '10 Mar 01:00\u201304:00'],
    ['in an unknown zone', '2024-06-20T10:00:00Z', '2024-06-20T12:00:00Z', 'Nowhere/Atlantis', '20 Jun 10:00\u201312:00'],
  ])('%s', (_case, start, end, zone, text) => {
    expect(formatEventRange(at(start), at(end), zone, 'en-GB', now)).toBe(text);
  });

  it('drops the full stop of an abbreviated month and is empty for an invalid time', () => {
    expect(formatEventRange(at('2024-12-20T10:00:00Z'), at('2024-12-20T11:00:00Z'), 'Europe/Moscow', 'ru', now)).toBe('20 дек 13:00\u201314:00');
    expect(formatEventRange(Number.NaN, at('2024-12-20T11:00:00Z'), 'UTC', 'ru', now)).toBe('');
  });
});
