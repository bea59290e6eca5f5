import type { Clock } from '../clock';
import { newSnowflake } from '../ids';
import type { Identity } from '../identity/identities';

/** A user of the REST API; the profile of one identity. */
export interface User {
  id: string;
  identityId: string;
  username: string;
  displayName: string;
  email: string;
  avatar?: string;
}

export function userJson(user: User): Record<string, unknown> {
  return {
    id: user.id,
    username: user.username,
    display_name: user.displayName,
    email: user.email,
    ...(user.avatar !== undefined && { avatar: user.avatar }),
  };
}

/** Users by identity. A user comes into being the first time the API sees its identity. */
export class UserDirectory {
  private byIdentity = new Map<string, User>();

  constructor(private readonly clock: Clock) {}

  add(user: User): void {
    this.byIdentity.set(user.identityId, user);
  }

  forIdentity(identity: Identity): User {
    const known = this.byIdentity.get(identity.id);
    if (known) return known;
    const user: User = {
      id: newSnowflake(this.clock.now()),
      identityId: identity.id,
      username: this.freeUsername(identity.verifiableAddress.value),
      displayName: identity.traits.display_name,
      email: identity.verifiableAddress.value,
    };
    this.add(user);
    return user;
  }

  get(userId: string): User | undefined {
    return [...this.byIdentity.values()].find((user) => user.id === userId);
  }

  all(): User[] {
    return [...this.byIdentity.values()];
  }

  clear(): void {
    this.byIdentity.clear();
  }

  /** The e-mail's local part as a username, numbered when it is taken. */
  private freeUsername(email: string): string {
    const base = email.split('@')[0].replace(/[^a-z0-9_.]/g, '') || 'user';
    const taken = new Set([...this.byIdentity.values()].map((user) => user.username));
    let name = base;
    for (let n = 2; taken.has(name); n++) name = `${base}${n}`;
    return name;
  }
}
