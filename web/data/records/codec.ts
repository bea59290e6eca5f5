import { toSnakeKey } from '../helpers/keyCase';

// The service's records as Protocol Buffers JSON, read leniently: camelCase key first, then
// snake_case; null counts as absent; 64-bit integers stay decimal texts; nothing fails on a
// wrong type except a missing record.

/** One field kind: how it is read, defaulted, written and rebuilt from a partial record. */
export interface Field<T> {
  /** Whether a member under this key counts for this field (lists need an array, maps an object). */
  accepts(value: unknown): boolean;
  read(value: unknown): T;
  fallback(): T;
  /** The JSON value to write, or undefined to leave the key out. */
  write(value: T): unknown;
  fromPartial(value: T | null | undefined): T;
}

type Shape = Record<string, Field<unknown>>;
type FieldValue<F> = F extends Field<infer T> ? T : never;
type OptionalKeys<S> = { [K in keyof S]: undefined extends FieldValue<S[K]> ? K : never }[keyof S];
type Flatten<T> = { [K in keyof T]: T[K] };

/** The record a shape describes; fields that may be absent are optional members. */
export type RecordOf<S> = Flatten<
  { [K in Exclude<keyof S, OptionalKeys<S>>]: FieldValue<S[K]> } & { [K in OptionalKeys<S>]?: FieldValue<S[K]> }
>;

export type DeepPartial<T> = T extends readonly (infer E)[]
  ? readonly DeepPartial<E>[]
  : T extends object
    ? { [K in keyof T]?: DeepPartial<T[K]> | null }
    : T;

export interface Codec<T> {
  fromJSON(value: unknown): T;
  toJSON(record: T): Record<string, unknown>;
  fromPartial(partial: DeepPartial<T> | null | undefined): T;
  create(partial?: DeepPartial<T> | null): T;
}

const isPresent = (value: unknown) => value !== null && value !== undefined;

function scalar<T>(read: (value: unknown) => T, initial: T, isDefault: (value: T) => boolean, write = (value: T): unknown => value) {
  return {
    accepts: isPresent,
    read,
    fallback: () => initial,
    write: (value: T) => (isDefault(value) ? undefined : write(value)),
    fromPartial: (value: T | null | undefined) => (isPresent(value) ? (value as T) : initial),
  } satisfies Field<T>;
}

export const text = (): Field<string> => scalar(String, '', (value) => value === '');

/** Ids, times, sizes and versions: decimal texts, never numbers. */
export const int64 = (): Field<string> => scalar(String, '0', (value) => value === '0');

export const int32 = (): Field<number> => scalar(Number, 0, (value) => value === 0, Math.round);

export const flag = (): Field<boolean> => scalar(Boolean, false, (value) => !value);

export const optionalText = (): Field<string | undefined> => ({
  accepts: isPresent,
  read: String,
  fallback: () => undefined,
  write: (value) => value,
  fromPartial: (value) => (isPresent(value) ? String(value) : undefined),
});

export const UNRECOGNIZED = -1;

export interface EnumCodec {
  /** The number itself or its exact name; anything else is UNRECOGNIZED. */
  fromJSON(value: unknown): number;
  /** The name; UNRECOGNIZED for a number outside the table. */
  toJSON(value: number): string;
}

/** The reader and writer of an enumeration given as its table of names and numbers. */
export function enumCodec(values: Readonly<Record<string, number>>): EnumCodec {
  const names = new Map(Object.entries(values).map(([name, number]) => [number, name]));
  const numbers = new Map(Object.entries(values));
  return {
    fromJSON: (value) => {
      if (typeof value === 'number') return names.has(value) ? value : UNRECOGNIZED;
      if (typeof value === 'string') return numbers.get(value) ?? UNRECOGNIZED;
      return UNRECOGNIZED;
    },
    toJSON: (value) => names.get(value) ?? 'UNRECOGNIZED',
  };
}

export const enumeration = (codec: EnumCodec): Field<number> =>
  scalar(codec.fromJSON, 0, (value) => value === 0, codec.toJSON);

export const nested = <T>(codec: Codec<T>): Field<T | undefined> => ({
  accepts: isPresent,
  read: (value) => codec.fromJSON(value),
  fallback: () => undefined,
  write: (value) => (value === undefined ? undefined : codec.toJSON(value)),
  fromPartial: (value) => (isPresent(value) ? codec.fromPartial(value as DeepPartial<T>) : undefined),
});

export const list = <T>(codec: Codec<T>): Field<T[]> => ({
  accepts: Array.isArray,
  read: (value) => (value as unknown[]).map((element) => codec.fromJSON(element)),
  fallback: () => [],
  write: (value) => (value.length === 0 ? undefined : value.map((element) => codec.toJSON(element))),
  fromPartial: (value) => (value ?? []).map((element) => codec.fromPartial(element as DeepPartial<T>)),
});

export const idList = (): Field<string[]> => ({
  accepts: Array.isArray,
  read: (value) => (value as unknown[]).map(String),
  fallback: () => [],
  write: (value) => (value.length === 0 ? undefined : [...value]),
  fromPartial: (value) => [...(value ?? [])],
});

const isObject = (value: unknown): value is object => value !== null && typeof value === 'object';

const textEntries = (value: object) =>
  Object.fromEntries(
    Object.entries(value)
      .filter(([, inner]) => isPresent(inner))
      .map(([key, inner]) => [key, String(inner)]),
  );

export const textMap = (): Field<Record<string, string>> => ({
  accepts: isObject,
  // Read as sent: every entry converted, null ones included.
  read: (value) => Object.fromEntries(Object.entries(value as object).map(([key, inner]) => [key, String(inner)])),
  fallback: () => ({}),
  write: (value) => (Object.keys(value).length === 0 ? undefined : { ...value }),
  fromPartial: (value) => (isObject(value) ? textEntries(value) : {}),
});

/** The member of a field: its camelCase key if that counts, else its snake_case key. */
// Field names are few and fixed: each is converted once, not once per record read.
const snakeKeys = new Map<string, string>();

export function member(object: Record<string, unknown>, name: string, accepts: (value: unknown) => boolean = isPresent): unknown {
  if (accepts(object[name])) return object[name];
  let snake = snakeKeys.get(name);
  if (snake === undefined) snakeKeys.set(name, (snake = toSnakeKey(name)));
  return snake !== name && accepts(object[snake]) ? object[snake] : undefined;
}

/** The codec of a record described field by field, in the record's field order. */
export function recordCodec<S extends Shape>(name: string, shape: S): Codec<RecordOf<S>> {
  const fields = Object.entries(shape);
  // A record made only of lists reads a missing value as all defaults.
  const onlyLists = fields.every(([, field]) => field.accepts === Array.isArray);
  const build = (valueOf: (key: string, field: Field<unknown>) => unknown) => {
    const record: Record<string, unknown> = {};
    for (const [key, field] of fields) {
      const value = valueOf(key, field);
      if (value !== undefined) record[key] = value;
    }
    return record as RecordOf<S>;
  };
  const codec: Codec<RecordOf<S>> = {
    fromJSON: (value) => {
      if (!isPresent(value) && !onlyLists) throw new TypeError(`${name}: no record to read`);
      const object = isObject(value) ? (value as Record<string, unknown>) : {};
      return build((key, field) => {
        const found = member(object, key, field.accepts);
        return found === undefined ? field.fallback() : field.read(found);
      });
    },
    toJSON: (record) => {
      const json: Record<string, unknown> = {};
      for (const [key, field] of fields) {
        const written = field.write((record as Record<string, unknown>)[key]);
        if (written !== undefined) json[key] = written;
      }
      return json;
    },
    fromPartial: (partial) => {
      const given = (partial ?? {}) as Record<string, unknown>;
      return build((key, field) => field.fromPartial(given[key]));
    },
    create: (partial) => codec.fromPartial(partial),
  };
  return codec;
}
