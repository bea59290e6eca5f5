// Intl formatters are costly to make: each is made once per key and kept for the page's life.
// Each kind has fixed options, so the options are not part of a key.

const DAY_KINDS = {
  'day-short': { day: 'numeric', month: 'long' },
  'day-long': { day: 'numeric', month: 'long', year: 'numeric' },
  'full-date': { day: 'numeric', month: 'long', year: 'numeric' },
  'full-time': { hour: '2-digit', minute: '2-digit', second: '2-digit', hourCycle: 'h23' },
  clock: { hour: '2-digit', minute: '2-digit', hourCycle: 'h23' },
} satisfies Record<string, Intl.DateTimeFormatOptions>;

const MONTH_KINDS = {
  'month-short': { month: 'long' },
  'month-long': { month: 'long', year: 'numeric' },
} satisfies Record<string, Intl.DateTimeFormatOptions>;

const ZONED_KINDS = {
  'date-parts': { day: 'numeric', month: 'short', year: 'numeric' },
  ymd: { year: 'numeric', month: '2-digit', day: '2-digit' },
  time: { hour: '2-digit', minute: '2-digit', hourCycle: 'h23' },
} satisfies Record<string, Intl.DateTimeFormatOptions>;

function cached(cache: Map<string, Intl.DateTimeFormat>, key: string, make: () => Intl.DateTimeFormat) {
  let formatter = cache.get(key);
  if (!formatter) {
    formatter = make();
    cache.set(key, formatter);
  }
  return formatter;
}

const dayCache = new Map<string, Intl.DateTimeFormat>();
const monthCache = new Map<string, Intl.DateTimeFormat>();
const zonedCache = new Map<string, Intl.DateTimeFormat>();

export function dayFormatter(locale: string, kind: keyof typeof DAY_KINDS): Intl.DateTimeFormat {
  return cached(dayCache, `${locale}|${kind}`, () => new Intl.DateTimeFormat(locale, DAY_KINDS[kind]));
}

export function monthFormatter(locale: string, kind: keyof typeof MONTH_KINDS): Intl.DateTimeFormat {
  return cached(monthCache, `${locale}|${kind}`, () => new Intl.DateTimeFormat(locale, MONTH_KINDS[kind]));
}

/** A formatter in the given zone; the zone must be one the platform accepts. */
export function zonedFormatter(locale: string, zone: string, kind: keyof typeof ZONED_KINDS): Intl.DateTimeFormat {
  return cached(zonedCache, `${locale}|${zone}|${kind}`, () => new Intl.DateTimeFormat(locale, { ...ZONED_KINDS[kind], timeZone: zone }));
}
