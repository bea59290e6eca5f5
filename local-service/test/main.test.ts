import { spawn } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { createInterface } from 'node:readline';
import { afterAll, describe, expect, it } from 'vitest';
import { call } from './harness';

const TSX = fileURLToPath(new URL('../../node_modules/.bin/tsx', import.meta.url));
const MAIN = fileURLToPath(new URL('../src/main.ts', import.meta.url));

function startProcess(env: Record<string, string>) {
  const child = spawn(TSX, [MAIN], { env: { ...process.env, ...env }, stdio: ['ignore', 'pipe', 'pipe'] });
  const exited = new Promise<number | null>((resolve) => child.once('close', (code) => resolve(code)));
  const firstLine = new Promise<string>((resolve) => createInterface({ input: child.stdout }).once('line', resolve));
  let stderr = '';
  child.stderr.on('data', (chunk) => (stderr += chunk));
  return { child, exited, firstLine, stderr: () => stderr };
}

describe('the standalone process', () => {
  const scratch = mkdtempSync(join(tmpdir(), 'local-service-'));
  afterAll(() => rmSync(scratch, { recursive: true, force: true }));

  it('prints the ready line, writes the ready file, serves, and stops on SIGTERM', async () => {
    const readyFile = join(scratch, 'ready.json');
    const run = startProcess({ LOCAL_SERVICE_AUTH_PORT: '0', LOCAL_SERVICE_API_PORT: '0', LOCAL_SERVICE_REALTIME_PORT: '0', LOCAL_SERVICE_READY_FILE: readyFile });
    const ready = JSON.parse(await run.firstLine);
    expect(ready).toEqual({
      event: 'ready',
      authUrl: expect.stringMatching(/^http:\/\/127\.0\.0\.1:\d+$/),
      apiUrl: expect.stringMatching(/^http:\/\/127\.0\.0\.1:\d+$/),
      objectStoreUrl: ready.apiUrl,
      realtimeUrl: expect.stringMatching(/^ws:\/\/127\.0\.0\.1:\d+\/connection\/websocket$/),
      mediaUrl: expect.stringMatching(/^ws:\/\/127\.0\.0\.1:\d+$/),
    });
    expect(JSON.parse(readFileSync(readyFile, 'utf8'))).toEqual(ready);
    expect((await call('GET', `${ready.authUrl}/sessions/whoami`)).status).toBe(401);
    expect((await call('GET', `${ready.apiUrl}/api/users/@me`)).status).toBe(401);

    run.child.kill('SIGTERM');
    expect(await run.exited).toBe(0);
  });

  it('refuses a port setting that is not a port', async () => {
    const run = startProcess({ LOCAL_SERVICE_AUTH_PORT: 'eighty' });
    expect(await run.exited).toBe(1);
    expect(run.stderr()).toContain('LOCAL_SERVICE_AUTH_PORT must be a port number');
  });
});
