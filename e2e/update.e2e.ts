import { chmodSync, copyFileSync, existsSync, mkdtempSync, readFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { afterAll, afterEach, beforeAll, describe, expect, test, type TestContext } from 'vitest';
import { startLocalService, type LocalService } from '../local-service/src/service';
import { reportOutputOnFailure } from './support/appWindow';
import { launchApp, type RunningApp } from './support/launchApp';
import { waitFor } from './support/waitFor';

const BUILT = process.env.VORN_EXECUTABLE ?? resolve(import.meta.dirname, '../build/vorn');

// The "new version": a script that leaves a mark when it is started, long enough to arrive
// in several chunks.
const PACKAGE = Buffer.from(
  '#!/bin/sh\nprintf "started %s" "$0" > "$VORN_TEST_RESTART_MARKER"\nexit 0\n' + '# padding\n'.repeat(300_000),
);
const NOTES = ['= Что нового', '- Вход **быстрее**', '- Новая _тема_', 'Спасибо', 'за отзывы'].join('\n');

describe('an update offered by the feed', () => {
  let service: LocalService;
  let app: RunningApp;
  let executable: string;
  let marker: string;

  beforeAll(async () => {
    service = await startLocalService({ log: () => undefined });
    const published = await fetch(`${service.apiUrl}/__test/update/release`, {
      method: 'PUT',
      headers: { 'Content-Type': 'application/json' },
      body: JSON.stringify({ version: '0.2.38', notes: NOTES, package_base64: PACKAGE.toString('base64') }),
    });
    expect(published.status).toBe(201);
    const { pubkey } = (await (await fetch(`${service.apiUrl}/__test/update/key`)).json()) as { pubkey: string };

    // A copy of the program, which the update replaces.
    const scratch = mkdtempSync(join(tmpdir(), 'vorn-update-dialog-'));
    executable = join(scratch, 'vorn');
    marker = join(scratch, 'restarted');
    copyFileSync(BUILT, executable);
    chmodSync(executable, 0o755);
    app = await launchApp({
      executable,
      apiUrl: service.apiUrl,
      authUrl: service.authUrl,
      env: {
        VORN_TEST_UPDATE_ENDPOINT: `${service.apiUrl}/desktop/latest.json`,
        VORN_TEST_UPDATE_PUBKEY: pubkey,
        VORN_TEST_RESTART_MARKER: marker,
      },
    });
  });
  afterEach((context: TestContext) => reportOutputOnFailure(context, app));
  afterAll(async () => {
    await app?.stop();
    await service?.close();
  });

  test('is shown at start with its release notes and the running version', async () => {
    const dialog = app.page.getByRole('dialog');
    await dialog.getByRole('heading', { name: 'Обновление 0.2.38' }).waitFor({ state: 'visible' });
    const blocks = await dialog.locator('.ReleaseNotes-block').evaluateAll((elements) =>
      elements.map((element) => [element.getAttribute('data-kind'), element.textContent]),
    );
    expect(blocks).toEqual([
      ['heading', 'Что нового'],
      ['list-item', 'Вход быстрее'],
      ['list-item', 'Новая тема'],
      ['paragraph', 'Спасибо за отзывы'],
    ]);
    expect(await dialog.locator('.ReleaseNotes-run[data-kind="bold"]').textContent()).toBe('быстрее');
    expect(await dialog.textContent()).toContain('Текущая версия: 0.2.37');
  });

  test('is installed on request, and the program starts again as the new version', async () => {
    await app.page.getByRole('dialog').getByRole('button', { name: 'Обновить' }).click();
    await waitFor('the installed version to start', () => existsSync(marker));
    expect(readFileSync(marker, 'utf8')).toBe(`started ${executable}`);
    expect(readFileSync(executable).equals(PACKAGE)).toBe(true);
    expect(await app.exited).toEqual({ code: 0, signal: null });
  });
});
