import { BadRequest, isDecimalId } from '../api/requestValues';

// Reading the optional members of a JSON body: absent gives undefined, a wrong type is a BadRequest.

export function optionalText(body: Record<string, unknown>, name: string, maxLength = 1000): string | undefined {
  const value = body[name];
  if (value === undefined || value === null) return undefined;
  if (typeof value !== 'string') throw new BadRequest(`${name} must be a text`);
  if (value.length > maxLength) throw new BadRequest(`${name} must be at most ${maxLength} characters long`);
  return value;
}

export function optionalFlag(body: Record<string, unknown>, name: string): boolean | undefined {
  const value = body[name];
  if (value === undefined || value === null) return undefined;
  if (typeof value !== 'boolean') throw new BadRequest(`${name} must be true or false`);
  return value;
}

export function optionalTexts(body: Record<string, unknown>, name: string): string[] | undefined {
  const value = body[name];
  if (value === undefined || value === null) return undefined;
  if (!Array.isArray(value) || value.some((item) => typeof item !== 'string')) throw new BadRequest(`${name} must be a list of texts`);
  return value as string[];
}

/** A list of ids, given as decimal texts or whole numbers, as texts. */
export function optionalIds(body: Record<string, unknown>, name: string): string[] | undefined {
  const value = body[name];
  if (value === undefined || value === null) return undefined;
  if (!Array.isArray(value)) throw new BadRequest(`${name} must be a list of ids`);
  const ids = value.map((item) => (typeof item === 'number' && Number.isSafeInteger(item) ? String(item) : item));
  if (ids.some((id) => typeof id !== 'string' || !isDecimalId(id))) throw new BadRequest(`${name} must hold decimal ids`);
  return ids as string[];
}

/** A time in milliseconds, given as a number or a decimal text. */
export function requiredMillis(body: Record<string, unknown>, name: string): number {
  const value = body[name];
  const ms = typeof value === 'string' && /^\d{1,16}$/.test(value) ? Number(value) : value;
  if (typeof ms !== 'number' || !Number.isSafeInteger(ms) || ms < 0) throw new BadRequest(`${name} must be a time in milliseconds`);
  return ms;
}
