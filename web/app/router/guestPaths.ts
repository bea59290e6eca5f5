/** The pages of the signed-out area. */
export const GUEST_PATHS: readonly string[] = ['/login', '/register', '/reset', '/password-reset'];

/** The path without trailing slashes; "" for the root. */
export function trimTrailingSlashes(path: string): string {
  return path.replace(/\/+$/, '');
}

export function isGuestPath(path: string): boolean {
  return GUEST_PATHS.includes(trimTrailingSlashes(path) || '/');
}
