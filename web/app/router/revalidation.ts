import type { ShouldRevalidateFunctionArgs } from 'react-router';
import { isGuestPath } from './guestPaths';

type RevalidationArgs = Pick<ShouldRevalidateFunctionArgs, 'currentUrl' | 'nextUrl' | 'defaultShouldRevalidate'>;

/**
 * Moving between the guest pages does not bring the signed-in state up again. Crossing
 * between them and the signed-in area always does: the router alone would keep the root's
 * answer from before the sign-in, and the new user's live state would never start.
 */
export function rootShouldRevalidate({ currentUrl, nextUrl, defaultShouldRevalidate }: RevalidationArgs): boolean {
  const fromGuestPage = isGuestPath(currentUrl.pathname);
  const toGuestPage = isGuestPath(nextUrl.pathname);
  if (fromGuestPage && toGuestPage) return false;
  if (fromGuestPage !== toGuestPage) return true;
  return defaultShouldRevalidate;
}

/** Every move to another path in the signed-in area reloads the servers; the query alone does not. */
export function appShouldRevalidate({ currentUrl, nextUrl }: RevalidationArgs): boolean {
  return currentUrl.pathname !== nextUrl.pathname;
}
