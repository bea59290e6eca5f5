// For tests that read the front end's own sources: the files under web/ (without the build
// output), chosen by name.
import { readdirSync, statSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

export const WEB_ROOT = resolve(dirname(fileURLToPath(import.meta.url)), '..');

export function webSourceFiles(name: RegExp, dir = WEB_ROOT): string[] {
  return readdirSync(dir).flatMap((entry) => {
    const path = join(dir, entry);
    if (statSync(path).isDirectory()) return entry === 'dist' || entry === 'node_modules' ? [] : webSourceFiles(name, path);
    return name.test(entry) ? [path] : [];
  });
}
