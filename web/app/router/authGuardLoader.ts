import { redirect } from 'react-router';
import { toAuthError } from '../../account/authErrors';
import { showAuthError } from '../../account/showAuthError';
import { signOut } from '../../data/session/signOut';
import { useSessionStore, whoamiAnswer } from '../../data/session/useSessionStore';

/** The loader of the signed-in area: stays with an active session, else goes to "/login". */
export async function authGuardLoader(): Promise<null> {
  const answer = await whoamiAnswer.get();
  if (answer.status === 'error') {
    const error = toAuthError(answer.error);
    if (error.kind === 'session_expired') {
      await signOut({ redirect: false });
      void showAuthError(error);
    } else if (error.kind !== 'not_authenticated') {
      void showAuthError(error);
    }
    throw redirect('/login');
  }
  if (!answer.data.active) throw redirect('/login');
  await useSessionStore.getState().ensureMe();
  return null;
}
