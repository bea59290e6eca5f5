import { apiRequest } from '../data/api/apiRequest';
import { snakeizeKeys } from '../data/helpers/keyCase';
import type { User } from '../data/records/users';
import { useSessionStore } from '../data/session/useSessionStore';
import { t } from '../platform/i18n/i18n';

export type ProfileFields = Partial<Pick<User, 'displayName' | 'avatar'>>;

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
    onError(t('accountSettings.profile.saveFailed'));
    return;
  }
  const message = replyMessage(reply);
  if (message) {
    // The service's words stay in the log; the user reads the failure in their language.
    console.error('[profile] the service refused the change:', message);
    onError(t('accountSettings.profile.saveFailed'));
    return;
  }
  const { me } = useSessionStore.getState();
  // The user stays the same: only the record changes, without reloading the user's settings.
  if (me) useSessionStore.setState({ me: { ...me, ...fields } });
  onSuccess();
}
