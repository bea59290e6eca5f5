import { redirect } from 'react-router';
import { whoamiAnswer } from '../../data/session/useSessionStore';

/** Keeps a signed-in user away from the guest pages. */
export async function guestLoader(): Promise<null> {
  const answer = await whoamiAnswer.get();
  if (answer.status === 'ok' && answer.data.active) throw redirect('/');
  return null;
}
