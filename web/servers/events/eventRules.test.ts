import { describe, expect, it } from 'vitest';
import { ApiError, NetworkError } from '../../data/api/apiErrors';
import { msToZonedDateTime, zonedDateTimeToMs } from '../../data/dates/zonedTime';
import { serverEventErrorKind, validateEventDescription, validateEventName, validateEventTimes } from './eventRules';

const MINUTE = 60_000;
const DAY = 24 * 60 * MINUTE;

describe('event names and descriptions', () => {
  it.each([
    ['', 'nameRequired'],
    ['   ', 'nameRequired'],
    ['\u3164\u3164\u3164', 'nameInvisible'],
    ['\u200d \u200d', 'nameInvisible'],
    ['\u2800\u115f\uffa0', 'nameInvisible'],
    ['a', 'nameLength'],
    [' a ', 'nameLength'],
    ['ab', undefined],
    ['🎉'.repeat(80), undefined],
    ['🎉'.repeat(81), 'nameLength'],
    ['x\u3164', undefined],
  ])('%j gives %s', (name, expected) => expect(validateEventName(name)).toBe(expected));

  it.each([
    ['é'.repeat(500), undefined],
    [` ${'é'.repeat(500)}  `, undefined],
    ['😀'.repeat(501), 'descriptionLength'],
  ])('a description of %#', (text, expected) => expect(validateEventDescription(text)).toBe(expected));
});

describe('event times', () => {
  const now = Date.UTC(2026, 5, 1, 12);
  const start = now + DAY;
  it.each([
    [null, start, 'create', 'dateRequired'],
    [start, undefined, 'create', 'dateRequired'],
    [start, start, 'create', 'endBeforeStart'],
    [start, start - 1, 'create', 'endBeforeStart'],
    [start, start + 5 * MINUTE - 1_000, 'create', 'tooShort'],
    [start, start + 5 * MINUTE, 'create', undefined],
    [start, start + 7 * DAY, 'create', undefined],
    [start, start + 7 * DAY + 1, 'create', 'tooLong'],
    [now - 10 * MINUTE, now, 'create', 'endsInPast'],
    [now - DAY, now - DAY + 10 * MINUTE, 'edit', undefined],
  ] as const)('%s → %s (%s) gives %s', (from, to, mode, expected) => expect(validateEventTimes(from, to, mode, now)).toBe(expected));

  it.each([
    // Berlin skips 02:00–03:00 on the last Sunday of March, New York on the second Sunday.
    ['2026-03-29', '02:30', 'Europe/Berlin', null],
    ['2026-03-29', '03:00', 'Europe/Berlin', Date.UTC(2026, 2, 29, 1)],
    ['2026-03-08', '02:15', 'America/New_York', null],
    // The hour that comes twice in autumn exists: it is accepted.
    ['2026-10-25', '02:30', 'Europe/Berlin', Date.UTC(2026, 9, 25, 1, 30)],
    ['2026-03-29', '02:30', 'Europe/Moscow', Date.UTC(2026, 2, 28, 23, 30)],
  ])('%s %s in %s is %s', (date, time, zone, expected) => expect(zonedDateTimeToMs(date, time, zone)).toBe(expected));

  it.each([
    [Date.UTC(2026, 11, 18, 21, 30), 'Europe/Moscow', { date: '2026-12-19', time: '00:30' }],
    [Date.UTC(2026, 2, 29, 1), 'Europe/Berlin', { date: '2026-03-29', time: '03:00' }],
    [Date.UTC(2026, 0, 1, 4, 59), 'America/New_York', { date: '2025-12-31', time: '23:59' }],
  ])('%i in %s reads as %j', (ms, zone, expected) => expect(msToZonedDateTime(ms, zone)).toEqual(expected));

  it('measures a duration across a clock change in real time, not wall-clock time', () => {
    const end = zonedDateTimeToMs('2026-03-29', '03:02', 'Europe/Berlin');
    expect(validateEventTimes(zonedDateTimeToMs('2026-03-29', '01:58', 'Europe/Berlin'), end, 'edit')).toBe('tooShort');
    expect(validateEventTimes(zonedDateTimeToMs('2026-03-29', '01:57', 'Europe/Berlin'), end, 'edit')).toBeUndefined();
  });
});

describe('save errors', () => {
  const api = (status: number, code?: number) => new ApiError(status, code === undefined ? '' : JSON.stringify({ code, message: 'x', details: [] }));
  it.each([
    [new NetworkError('network_error'), 'offline'],
    [api(400, 9), 'capReached'],
    [api(404, 5), 'gone'],
    [api(403, 7), 'denied'],
    [api(500, 13), 'unavailable'],
    [api(503, 14), 'unavailable'],
    [api(502), 'unavailable'],
    [api(400, 3), 'generic'],
    [new Error('boom'), 'generic'],
  ])('%s is %s', (error, kind) => expect(serverEventErrorKind(error)).toBe(kind));
});
