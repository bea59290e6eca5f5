import { redirect } from 'react-router';
import { commands } from '../bridge/bindings';

/** Keeps a signed-in user away from the guest pages. */
export async function guestLoader(): Promise<null> {
  const answer = await commands.whoami();
  if (answer.status === 'ok' && answer.data.active) throw redirect('/');
  return null;
}
