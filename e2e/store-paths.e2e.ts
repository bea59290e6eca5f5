import { existsSync, mkdirSync, mkdtempSync, readdirSync, symlinkSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { describe, expect, test } from 'vitest';
import { appPerTest } from './support/appPerTest';
import { invokeForValue, invokeInPage } from './support/pageBridge';

// Symbolic links planted inside the data folder never lead the store out of it.
describe('the store facility and symbolic links', () => {
  const launch = appPerTest();

  test('refuses to read through a link and to write into a folder a link leads to', async () => {
    const dataHome = mkdtempSync(join(tmpdir(), 'vorn-store-links-'));
    const folder = join(dataHome, 'chat.vorn.app');
    const outside = mkdtempSync(join(tmpdir(), 'vorn-outside-'));
    writeFileSync(join(outside, 'secret.json'), '{"secret":"outside the data folder"}');
    mkdirSync(folder, { recursive: true });
    symlinkSync(join(outside, 'secret.json'), join(folder, 'linked.json'));
    symlinkSync(outside, join(folder, 'elsewhere'));
    symlinkSync(join(outside, 'missing.json'), join(folder, 'dangling.json'));

    const app = await launch({ env: { XDG_DATA_HOME: dataHome } });
    const refusals = [];
    for (const path of ['linked.json', 'elsewhere/secret.json', 'elsewhere/new/settings.json', 'dangling.json'])
      refusals.push(await invokeInPage(app.page, 'plugin:store|load', { path }));
    expect(refusals).toEqual([
      { rejected: expect.stringContaining('is a symbolic link') },
      { rejected: 'the store path elsewhere/secret.json is outside the app\'s data folder' },
      { rejected: 'the store path elsewhere/new/settings.json is outside the app\'s data folder' },
      { rejected: expect.stringContaining('is a symbolic link') },
    ]);

    // A plain store works, and its save replaces a link planted after it was opened, in place.
    const rid = await invokeForValue<number>(app.page, 'plugin:store|load', { path: 'settings.json' });
    symlinkSync(join(outside, 'planted.json'), join(folder, 'settings.json'));
    await invokeForValue(app.page, 'plugin:store|set', { rid, key: 'k', value: 1 });
    await invokeForValue(app.page, 'plugin:store|save', { rid });
    expect(readdirSync(outside).sort()).toEqual(['secret.json']);
    expect(existsSync(join(outside, 'new'))).toBe(false);
  });
});
