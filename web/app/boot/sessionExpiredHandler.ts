import { sessionEndedError } from '../../account/authErrors';
import { showAuthError } from '../../account/showAuthError';
import { setSessionExpiredHandler } from '../../data/api/sessionExpiry';
import { runLogged } from '../../data/realtime/runLogged';
import { signOut } from '../../data/session/signOut';

let installed = false;

/** Turns the REST client's first 401 into a sign-out with its notice; only the first call counts. */
export function installSessionExpiredHandler(): void {
  if (installed) return;
  installed = true;
  setSessionExpiredHandler((reason) =>
    runLogged('sign-out after the session ended', () => signOut().then(() => showAuthError(sessionEndedError(reason)))),
  );
}
