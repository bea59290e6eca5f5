import { DEFAULT_SEED_PASSWORD } from '../../local-service/src/config';
import type { LocalService } from '../../local-service/src/service';

/** A session token of a seeded account, signed in over the identity API as a second client would. */
export async function apiSessionToken(service: LocalService, email: string): Promise<string> {
  const flow = await (await fetch(`${service.authUrl}/self-service/login/api`)).json();
  const login = await fetch(flow.ui.action, {
    method: 'POST',
    headers: { 'Content-Type': 'application/json' },
    body: JSON.stringify({ identifier: email, method: 'password', password: DEFAULT_SEED_PASSWORD }),
  });
  return (await login.json()).session_token;
}
