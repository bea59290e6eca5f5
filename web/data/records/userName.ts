import type { User } from './users';

/** The name a user is shown by: the display name, else the username. */
export function userName(user: Pick<User, 'displayName' | 'username'>): string {
  return user.displayName || user.username;
}
