import { useState } from 'react';
import type { TFunction } from 'i18next';
import { useTranslation } from 'react-i18next';
import { ApiError, apiRequest, ListBlocksResponse, useBlocksStore, type BlockedUser } from '../data';
import { provideRealtimeNeighbours } from '../data/realtime/realtimeNeighbours';
import { i18n } from '../platform/i18n/i18n';
import { confirm } from '../ui/modal';

const blockPath = (userId: string) => `/api/users/@me/blocks/${encodeURIComponent(userId)}`;

/** Replaces the list of blocked users with the service's. */
export async function loadBlocks(): Promise<void> {
  const { blocks } = ListBlocksResponse.fromJSON(await apiRequest({ method: 'GET', path: '/api/users/@me/blocks' }));
  const users: BlockedUser[] = [];
  for (const { user, createdAt } of blocks) {
    if (!user) continue;
    users.push({ id: user.id, username: user.username, displayName: user.displayName, avatar: user.avatar, blockedAt: Number(createdAt) });
  }
  useBlocksStore.getState().setAll(users);
}

export async function blockUser(userId: string): Promise<void> {
  await apiRequest({ method: 'PUT', path: blockPath(userId) });
}

export async function unblockUser(userId: string): Promise<void> {
  await apiRequest({ method: 'DELETE', path: blockPath(userId) });
}

export function isUserBlocked(userId: string): boolean {
  return userId !== '' && Object.hasOwn(useBlocksStore.getState().byId, userId);
}

/** The user's text for a refused block or unblock. */
export function blockErrorText(t: TFunction, error: unknown, blocking: boolean): string {
  const status = error instanceof ApiError ? error.status : undefined;
  if (status === 429) return t('userBlock.errors.limitReached');
  if (status === 404) return t('userBlock.errors.userNotFound');
  if (status === 400) return t('userBlock.errors.notAllowed');
  return t(blocking ? 'userBlock.errors.blockFailed' : 'userBlock.errors.unblockFailed');
}

export type BlockTarget = Omit<BlockedUser, 'blockedAt'>;

/** Blocks (after a confirmation) or unblocks a user; the store follows only what the service accepted. */
export function useBlockToggle(user: BlockTarget | null | undefined) {
  const { t } = useTranslation(undefined, { i18n });
  const blocked = useBlocksStore((state) => (user ? Object.hasOwn(state.byId, user.id) : false));
  const [pending, setPending] = useState(false);
  const [error, setError] = useState<string | null>(null);

  const toggle = async () => {
    if (!user || pending) return;
    const blocking = !blocked;
    if (blocking) {
      const accepted = await confirm({
        title: t('userBlock.confirmTitle'),
        description: t('userBlock.confirmDescription', { name: user.displayName || user.username }),
        confirmLabel: t('userBlock.confirmButton'),
        cancelLabel: t('userBlock.cancelButton'),
        variant: 'danger',
      });
      if (!accepted) return;
    }
    setPending(true);
    setError(null);
    try {
      if (blocking) {
        await blockUser(user.id);
        useBlocksStore.getState().add({ ...user, blockedAt: Date.now() });
      } else {
        await unblockUser(user.id);
        useBlocksStore.getState().removeById(user.id);
      }
    } catch (failure) {
      console.error('user block toggle failed', failure);
      setError(blockErrorText(t, failure, blocking));
    } finally {
      setPending(false);
    }
  };

  return { blocked, pending, error, dismissError: () => setError(null), toggle };
}

provideRealtimeNeighbours({ loadBlocks });
