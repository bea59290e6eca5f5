function isPlainObject(value: unknown): value is Record<string, unknown> {
  if (value === null || typeof value !== 'object') return false;
  const prototype = Object.getPrototypeOf(value) as unknown;
  return prototype === Object.prototype || prototype === null;
}

function convertKeys(value: unknown, convertKey: (key: string) => string): unknown {
  if (Array.isArray(value)) return value.map((element) => convertKeys(element, convertKey));
  if (!isPlainObject(value)) return value;
  const converted: Record<string, unknown> = {};
  for (const [key, inner] of Object.entries(value)) converted[convertKey(key)] = convertKeys(inner, convertKey);
  return converted;
}

/** "self_mute" to "selfMute"; leading and trailing underscores and those before a capital stay. */
export function toCamelKey(key: string): string {
  return key.replace(/(?<=[^_])_+([a-z0-9])/g, (_run, next: string) => next.toUpperCase());
}

/** "selfMute" to "self_mute". */
export function toSnakeKey(key: string): string {
  return key.replace(/[A-Z]/g, (capital) => `_${capital.toLowerCase()}`);
}

/** A deep copy whose plain-object keys are camelCase; other values are kept as they are. */
export function camelizeKeys<T = unknown>(value: unknown): T {
  return convertKeys(value, toCamelKey) as T;
}

/** A deep copy whose plain-object keys are snake_case; other values are kept as they are. */
export function snakeizeKeys<T = unknown>(value: unknown): T {
  return convertKeys(value, toSnakeKey) as T;
}
