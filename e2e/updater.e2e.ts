import { createHash } from 'node:crypto';
import { chmodSync, copyFileSync, existsSync, mkdtempSync, readFileSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import type { Page } from 'playwright-core';
import { afterAll, afterEach, beforeAll, describe, expect, test } from 'vitest';
import { startLocalService, type LocalService } from '../local-service/src/service';
import { reportOutputOnFailure } from './support/appWindow';
import { launchApp, type RunningApp } from './support/launchApp';
import { invokeInPage, recordEvents } from './support/pageBridge';
import { waitFor } from './support/waitFor';

const BUILT = process.env.VORN_EXECUTABLE ?? resolve(import.meta.dirname, '../build/vorn');

// The new "version": a script that leaves a mark when it is started, padded past a few
// download ranges (the shell stops reading at `exit`).
const PACKAGE = Buffer.from(
  '#!/bin/sh\nprintf "started %s" "$0" > "$VORN_TEST_RESTART_MARKER"\nexit 0\n' + '# padding\n'.repeat(300_000),
);

const sha256 = (bytes: Buffer) => createHash('sha256').update(bytes).digest('hex');

/** Runs download_and_install in the page; the progress events of its offer, in order. */
async function downloadAndInstall(page: Page, rid: number) {
  const progress = await recordEvents(page, 'updater:download-progress');
  const outcome = await invokeInPage(page, 'plugin:updater|download_and_install', { rid });
  // Events and the answer come down the same channel in the order they were sent.
  const events = (await progress()) as Array<{ rid: number; event: string; data?: Record<string, number | null> }>;
  return { outcome, events: events.filter((e) => e.rid === rid).map(({ event, data }) => ({ event, data })) };
}

describe('the updater', () => {
  let service: LocalService;
  let app: RunningApp | undefined;
  let executable: string;
  let marker: string;

  async function publish(release: Record<string, unknown>) {
    const published = await fetch(`${service.apiUrl}/__test/update/release`, {
      method: 'PUT',
      headers: { 'Content-Type': 'application/json' },
      body: JSON.stringify({ package_base64: PACKAGE.toString('base64'), notes: '- **Быстрее**', ...release }),
    });
    expect(published.status).toBe(201);
  }

  async function offer(page: Page) {
    const checked = await invokeInPage(page, 'plugin:updater|check', { timeout: 30_000 });
    expect(checked).toHaveProperty('resolved');
    return (checked as { resolved: { rid: number; version: string; currentVersion: string; body: string } | null }).resolved;
  }

  beforeAll(async () => {
    service = await startLocalService({ log: () => undefined });
    const scratch = mkdtempSync(join(tmpdir(), 'vorn-update-'));
    executable = join(scratch, 'vorn');
    marker = join(scratch, 'restarted');
    copyFileSync(BUILT, executable);
    chmodSync(executable, 0o755);
    const pubkey = ((await (await fetch(`${service.apiUrl}/__test/update/key`)).json()) as { pubkey: string }).pubkey;
    app = await launchApp({
      executable,
      env: {
        VORN_TEST_UPDATE_ENDPOINT: `${service.apiUrl}/desktop/latest.json`,
        VORN_TEST_UPDATE_PUBKEY: pubkey,
        VORN_TEST_RESTART_MARKER: marker,
      },
    });
  });
  afterEach((context) => reportOutputOnFailure(context, app));
  afterAll(async () => {
    await app?.stop();
    await service?.close();
  });

  test('offers nothing while the feed announces the running version', async () => {
    await publish({ version: '0.2.37' });
    expect(await offer(app!.page)).toBeNull();
  });

  test('refuses a package that does not match its signature and leaves the program as it was', async () => {
    const before = sha256(readFileSync(executable));
    await publish({ version: '0.2.38', tamper: true });
    const offered = await offer(app!.page);
    expect(offered).toMatchObject({ installedBy: 'app', version: '0.2.38', currentVersion: '0.2.37', body: '- **Быстрее**' });

    const { outcome } = await downloadAndInstall(app!.page, offered!.rid);
    expect(outcome).toEqual({ rejected: "the update was refused: the update's signature does not match the downloaded file" });
    expect(sha256(readFileSync(executable))).toBe(before);
  });

  test('downloads, verifies and installs a signed update, which the restart then starts', async () => {
    await publish({ version: '0.2.38' });
    const offered = await offer(app!.page);
    expect(offered).toMatchObject({ version: '0.2.38', currentVersion: '0.2.37' });

    const { outcome, events } = await downloadAndInstall(app!.page, offered!.rid);
    expect(outcome).toEqual({ resolved: null });
    expect(events[0]).toEqual({ event: 'Started', data: { contentLength: PACKAGE.length } });
    expect(events.at(-1)).toEqual({ event: 'Finished', data: undefined });
    const chunks = events.filter((e) => e.event === 'Progress').map((e) => e.data!.chunkLength as number);
    expect(chunks.length).toBeGreaterThan(1);
    expect(chunks.reduce((sum, chunk) => sum + chunk, 0)).toBe(PACKAGE.length);

    expect(readFileSync(executable).equals(PACKAGE)).toBe(true);
    expect(statSync(executable).mode & 0o777).toBe(0o755);

    void invokeInPage(app!.page, 'plugin:process|restart').catch(() => undefined);
    await waitFor('the installed version to start', () => existsSync(marker));
    expect(readFileSync(marker, 'utf8')).toBe(`started ${executable}`);
    expect(await app!.exited).toEqual({ code: 0, signal: null });
  });
});
