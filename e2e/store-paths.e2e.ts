import { existsSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, symlinkSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { describe, expect, test } from 'vitest';
import { waitFor } from './support/waitFor';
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

// The desktop shows the product's name; the files stay in the identifier's folders, so what a
// user stored before keeps being found.
describe('where the app keeps its data', () => {
  const launch = appPerTest();

  test('a save cut short leaves its temporary file behind; the next start removes it and keeps the store', async () => {
    const dataHome = mkdtempSync(join(tmpdir(), 'vorn-leftovers-'));
    const folder = join(dataHome, 'chat.vorn.app');
    mkdirSync(join(folder, 'nested'), { recursive: true });
    writeFileSync(join(folder, 'settings.json'), '{"kept":"yes"}');
    writeFileSync(join(folder, 'settings.json.tmp-q3ZxPw'), '{"kep');
    writeFileSync(join(folder, 'nested', 'state.json.tmp-000aB9'), '');

    const app = await launch({ env: { XDG_DATA_HOME: dataHome } });
    const rid = await invokeForValue<number>(app.page, 'plugin:store|load', { path: 'settings.json' });
    expect(await invokeForValue(app.page, 'plugin:store|get', { rid, key: 'kept' })).toEqual(['yes', true]);
    expect(readdirSync(folder).filter((name) => name.includes('.tmp-'))).toEqual([]);
    expect(readdirSync(join(folder, 'nested'))).toEqual([]);
  });

  test('the store and the engine\'s storage live under the identifier and outlast a restart', async () => {
    const dataHome = mkdtempSync(join(tmpdir(), 'vorn-data-'));
    const cacheHome = mkdtempSync(join(tmpdir(), 'vorn-cache-'));
    const env = { XDG_DATA_HOME: dataHome, XDG_CACHE_HOME: cacheHome };
    const folder = join(dataHome, 'chat.vorn.app');

    let app = await launch({ env });
    const rid = await invokeForValue<number>(app.page, 'plugin:store|load', { path: 'settings.json' });
    await invokeForValue(app.page, 'plugin:store|set', { rid, key: 'kept', value: 'yes' });
    await invokeForValue(app.page, 'plugin:store|save', { rid });
    await app.page.evaluate(() => localStorage.setItem('kept', 'yes'));
    const localStorageFolder = join(folder, 'QtWebEngine', 'default', 'Local Storage', 'leveldb');
    await waitFor('the engine to write the item to disk', () =>
      existsSync(localStorageFolder) &&
      readdirSync(localStorageFolder).some((file) => readFileSync(join(localStorageFolder, file)).includes('kept')),
    );
    expect(existsSync(join(folder, 'settings.json'))).toBe(true);
    await app.stop();

    app = await launch({ env });
    const again = await invokeForValue<number>(app.page, 'plugin:store|load', { path: 'settings.json' });
    expect(await invokeForValue(app.page, 'plugin:store|get', { rid: again, key: 'kept' })).toEqual(['yes', true]);
    expect(await app.page.evaluate(() => localStorage.getItem('kept'))).toBe('yes');
    expect(readdirSync(dataHome)).toEqual(['chat.vorn.app']);
    expect(readdirSync(cacheHome)).toContain('chat.vorn.app');
    expect(readdirSync(cacheHome)).not.toContain('Vorn');
  });
});
