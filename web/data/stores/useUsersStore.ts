import { create } from 'zustand';
import { entityStore, type EntityState } from '../helpers/entityStore';
import type { User } from '../records/users';

/** Known users; only ever cleared, at sign-out. */
export const useUsersStore = create<EntityState<User>>()((set, get) => entityStore<User>(set, get));
