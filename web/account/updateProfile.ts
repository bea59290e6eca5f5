import { apiRequest } from '../data/api/apiRequest';
import { snakeizeKeys } from '../data/helpers/keyCase';
import type { User } from '../data/records/users';
import { useSessionStore } from '../data/session/useSessionStore';

export type ProfileFields = Partial<Pick<User, 'displayName' | 'avatar'>>;

export const PROFILE_SAVE_FAILED = 'Ошибка сохранения';

function replyMessage(reply: unknown): string {
  if (typeof reply !== 'object' || reply === null || !('message' in reply)) return '';
  return typeof reply.message === 'string' ? reply.message : '';
}

/**
 * Saves profile fields (a display name, an avatar as a data URL). A reply that carries a message is
 * a failure even with a 2xx status. Never throws: every outcome ends in one of the two callbacks.
 */
export async function updateProfile(fields: ProfileFields, onSuccess: () => void, onError: (message: string) => void): Promise<void> {
  let reply: unknown;
  try {
    reply = await apiRequest({
      method: 'PATCH',
      path: '/api/users/@me',
      headers: [['Content-Type', 'application/json']],
      body: JSON.stringify(snakeizeKeys(fields)),
    });
  } catch {
    onError(PROFILE_SAVE_FAILED);
    return;
  }
  const message = replyMessage(reply);
  if (message) {
    onError(message);
    return;
  }
  const { me } = useSessionStore.getState();
  // The user stays the same: only the record changes, without reloading the user's settings.
  if (me) useSessionStore.setState({ me: { ...me, ...fields } });
  onSuccess();
}
