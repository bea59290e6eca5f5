import type { Clock } from '../clock';
import { newUuid } from '../ids';

export interface Traits {
  email: string;
  display_name: string;
  birthday: string;
}

export interface VerifiableAddress {
  id: string;
  value: string;
  verified: boolean;
  status: 'sent' | 'completed';
  verifiedAt?: number;
  createdAt: number;
  updatedAt: number;
}

export interface Identity {
  id: string;
  traits: Traits;
  passwordHash: string;
  verifiableAddress: VerifiableAddress;
  recoveryAddressId: string;
  createdAt: number;
  updatedAt: number;
}

export class DuplicateIdentifierError extends Error {}

/** E-mail identifiers compare without letter case and surrounding blanks. */
export const normaliseEmail = (email: string): string => email.trim().toLowerCase();

export class IdentityStore {
  private byId = new Map<string, Identity>();

  constructor(private readonly clock: Clock) {}

  create(traits: Traits, passwordHash: string, options: { id?: string; verified?: boolean } = {}): Identity {
    if (this.findByEmail(traits.email)) throw new DuplicateIdentifierError(traits.email);
    const now = this.clock.now();
    const verified = options.verified ?? false;
    const identity: Identity = {
      id: options.id ?? newUuid(),
      traits: { ...traits },
      passwordHash,
      verifiableAddress: {
        id: newUuid(),
        value: normaliseEmail(traits.email),
        verified,
        status: verified ? 'completed' : 'sent',
        ...(verified && { verifiedAt: now }),
        createdAt: now,
        updatedAt: now,
      },
      recoveryAddressId: newUuid(),
      createdAt: now,
      updatedAt: now,
    };
    this.byId.set(identity.id, identity);
    return identity;
  }

  get(id: string): Identity | undefined {
    return this.byId.get(id);
  }

  findByEmail(email: string): Identity | undefined {
    const wanted = normaliseEmail(email);
    for (const identity of this.byId.values()) {
      if (identity.verifiableAddress.value === wanted) return identity;
    }
    return undefined;
  }

  setPasswordHash(identity: Identity, passwordHash: string): void {
    identity.passwordHash = passwordHash;
    identity.updatedAt = this.clock.now();
  }

  markVerified(identity: Identity): void {
    const address = identity.verifiableAddress;
    if (address.verified) return;
    const now = this.clock.now();
    Object.assign(address, { verified: true, status: 'completed', verifiedAt: now, updatedAt: now });
    identity.updatedAt = now;
  }

  clear(): void {
    this.byId.clear();
  }
}
