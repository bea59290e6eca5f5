import { objectStoreUrl } from './objectStoreUrl';

export type UserIdValue = string | number | null | undefined;

/**
 * The address of a user's avatar: the object store's "/avatars/<user id>/<file>.webp". A value
 * that is already an address ("data:" or "http…") comes back unchanged; without a user id or a
 * value (or outside the shell, without an object store) there is none.
 */
export function avatarUrl(userId: UserIdValue, file: string | null | undefined, base: string = objectStoreUrl()): string | undefined {
  if (!file) return undefined;
  if (file.startsWith('data:') || file.startsWith('http')) return file;
  if (userId === null || userId === undefined || userId === '' || !base) return undefined;
  return `${base}/avatars/${encodeURIComponent(String(userId))}/${encodeURIComponent(file)}.webp`;
}
