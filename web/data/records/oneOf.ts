import { member, type Codec, type DeepPartial } from './codec';

// Each case has its own record type; `any` lets one table hold them all.
type Cases = Record<string, Codec<any>>;
type CaseValue<C> = C extends Codec<infer T> ? T : never;

/** One case of a one-of member: its name and its payload. */
export type OneOf<C extends Cases> = { [K in keyof C & string]: { case: K; value: CaseValue<C[K]> } }[keyof C & string];

type WithOneOf<R, K extends string, C extends Cases> = R & { [P in K]?: OneOf<C> };

/**
 * A record codec with a one-of member `dataKey` beside its fields. Reading walks the cases in
 * order, each by its camelCase then its snake_case key; the first one present decides.
 */
export function withOneOf<R extends object, K extends string, C extends Cases>(
  base: Codec<R>,
  dataKey: K,
  cases: C,
): Codec<WithOneOf<R, K, C>> {
  const entries = Object.entries(cases) as [keyof C & string, Codec<unknown>][];
  const withData = (record: R, data: OneOf<C> | undefined) =>
    (data === undefined ? record : { ...record, [dataKey]: data }) as WithOneOf<R, K, C>;

  const readData = (value: unknown): OneOf<C> | undefined => {
    if (value === null || typeof value !== 'object') return undefined;
    for (const [name, codec] of entries) {
      const found = member(value as Record<string, unknown>, name);
      if (found !== undefined) return { case: name, value: codec.fromJSON(found) } as OneOf<C>;
    }
    return undefined;
  };

  const codec: Codec<WithOneOf<R, K, C>> = {
    fromJSON: (value) => withData(base.fromJSON(value), readData(value)),
    toJSON: (record) => {
      const json = base.toJSON(record);
      const data = record[dataKey] as OneOf<C> | undefined;
      if (data !== undefined) json[data.case] = (cases[data.case] as Codec<unknown>).toJSON(data.value);
      return json;
    },
    fromPartial: (partial) => {
      const record = base.fromPartial(partial as DeepPartial<R>);
      const data = (partial as Record<string, unknown> | null | undefined)?.[dataKey] as
        | { case?: string; value?: unknown }
        | null
        | undefined;
      const caseCodec = data?.case !== undefined && Object.hasOwn(cases, data.case) ? cases[data.case] : undefined;
      if (!caseCodec || data?.value == null) return withData(record, undefined);
      const value = (caseCodec as Codec<unknown>).fromPartial(data.value as DeepPartial<unknown>);
      return withData(record, { case: data.case, value } as OneOf<C>);
    },
    create: (partial) => codec.fromPartial(partial),
  };
  return codec;
}
