import { afterAll, beforeAll, beforeEach } from 'vitest';
import { DEFAULT_SEED_PASSWORD, type LocalServiceOptions } from '../src/config';
import { startLocalService, type LocalService } from '../src/service';

export const ALICE = { email: 'alice@vorn.example', password: DEFAULT_SEED_PASSWORD, identityId: '00000000-0000-4000-8000-000000000001' };
export const BOB = { email: 'bob@vorn.example', password: DEFAULT_SEED_PASSWORD };
export const CAROL = { email: 'carol@vorn.example', password: DEFAULT_SEED_PASSWORD };

// Replies are read loosely, as the native client reads them.
export type Json = any;

export interface Answer {
  status: number;
  headers: Headers;
  text: string;
  json: Json;
}

export interface CallOptions {
  body?: unknown;
  token?: string;
  headers?: Record<string, string>;
}

export async function call(method: string, url: string, options: CallOptions = {}): Promise<Answer> {
  const headers: Record<string, string> = { ...options.headers };
  if (options.body !== undefined) headers['Content-Type'] ??= 'application/json';
  if (options.token) headers.Authorization = `Bearer ${options.token}`;
  const res = await fetch(url, {
    method,
    headers,
    body: options.body === undefined ? undefined : typeof options.body === 'string' ? options.body : JSON.stringify(options.body),
  });
  const text = await res.text();
  let json: Json;
  try {
    json = JSON.parse(text);
  } catch {
    json = undefined;
  }
  return { status: res.status, headers: res.headers, text, json };
}

/** One service for the file, back to its seeded state before each test; logged lines are kept. */
export function useLocalService(options: Omit<LocalServiceOptions, 'log'> = {}) {
  const env = { service: undefined as unknown as LocalService, lines: [] as string[] };
  beforeAll(async () => {
    env.service = await startLocalService({ ...options, log: (line) => env.lines.push(line) });
  });
  afterAll(() => env.service.close());
  beforeEach(async () => {
    env.lines.length = 0;
    await call('POST', `${env.service.authUrl}/__test/reset`);
  });

  const auth = (path: string) => `${env.service.authUrl}${path}`;
  const api = (path: string) => `${env.service.apiUrl}${path}`;

  /** GET /self-service/<kind>/api, expecting a flow. */
  async function createFlow(kind: string, options: CallOptions & { query?: string } = {}): Promise<Json> {
    const answer = await call('GET', auth(`/self-service/${kind}/api${options.query ?? ''}`), options);
    if (answer.status !== 200) throw new Error(`flow ${kind}: ${answer.status} ${answer.text}`);
    return answer.json;
  }

  async function login(email: string, password: string): Promise<string> {
    const flow = await createFlow('login');
    const answer = await call('POST', flow.ui.action, { body: { identifier: email, method: 'password', password } });
    if (answer.status !== 200) throw new Error(`login: ${answer.status} ${answer.text}`);
    return answer.json.session_token;
  }

  async function latestCode(email: string, kind: 'verification' | 'recovery'): Promise<string> {
    const answer = await call('GET', auth(`/__test/codes?email=${encodeURIComponent(email)}&kind=${kind}`));
    if (answer.status !== 200) throw new Error(`no ${kind} code for ${email}`);
    return answer.json.code;
  }

  const advanceClock = (ms: number) => call('POST', auth('/__test/clock'), { body: { advance_ms: ms } });

  return { env, auth, api, createFlow, login, latestCode, advanceClock };
}

/** A six-digit code other than the given one. */
export const otherCode = (code: string): string => (code === '000000' ? '000001' : '000000');
