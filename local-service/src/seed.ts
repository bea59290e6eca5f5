import type { UserDirectory } from './api/users';
import type { IdentityStore, Traits } from './identity/identities';

interface DemoAccount {
  identityId: string;
  userId: string;
  username: string;
  traits: Traits;
  verified: boolean;
}

/** Accounts present from the start, all with the seed password. */
export const DEMO_ACCOUNTS: readonly DemoAccount[] = [
  {
    identityId: '00000000-0000-4000-8000-000000000001',
    userId: '1000000000000000001',
    username: 'alice',
    traits: { email: 'alice@vorn.example', display_name: 'Alice', birthday: '1994-03-12' },
    verified: true,
  },
  {
    identityId: '00000000-0000-4000-8000-000000000002',
    userId: '1000000000000000002',
    username: 'bob',
    traits: { email: 'bob@vorn.example', display_name: 'Bob', birthday: '1990-11-02' },
    verified: true,
  },
  {
    identityId: '00000000-0000-4000-8000-000000000003',
    userId: '1000000000000000003',
    username: 'carol',
    traits: { email: 'carol@vorn.example', display_name: 'Carol', birthday: '2001-07-25' },
    verified: false,
  },
];

/** Members of the demo servers who never sign in: users without an identity. */
export const DEMO_MEMBERS = [
  { id: '1000000000000000011', username: 'dmitry', displayName: 'Дмитрий' },
  { id: '1000000000000000012', username: 'olga', displayName: 'Ольга' },
  { id: '1000000000000000013', username: 'igor', displayName: 'Игорь' },
  { id: '1000000000000000014', username: 'nina', displayName: 'Нина' },
  { id: '1000000000000000015', username: 'pavel', displayName: 'Павел' },
  { id: '1000000000000000016', username: 'vera', displayName: 'Вера' },
] as const;

export function seedDemoAccounts(identities: IdentityStore, users: UserDirectory, passwordHash: string): void {
  for (const account of DEMO_ACCOUNTS) {
    const identity = identities.create(account.traits, passwordHash, { id: account.identityId, verified: account.verified });
    users.add({
      id: account.userId,
      identityId: identity.id,
      username: account.username,
      displayName: account.traits.display_name,
      email: identity.verifiableAddress.value,
    });
  }
  for (const member of DEMO_MEMBERS) {
    users.add({ ...member, identityId: `demo-member-${member.id}`, email: `${member.username}@vorn.example` });
  }
}
