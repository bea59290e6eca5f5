// @vitest-environment node
// Every file that the front end's code, style sheets and page name must exist: in web/
// (imported or public), in an npm package, or among the package files the build copies.
import { existsSync, readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { dirname, join, relative, resolve } from 'node:path';
import { describe, expect, test } from 'vitest';
import { PACKAGE_FILES, packageFileSource } from '../../scripts/vite/packageFiles';
import { WEB_ROOT as WEB, webSourceFiles } from './webSourceFiles.testing';
const requireFromWeb = createRequire(join(WEB, 'index.html'));
const ASSET_FILE = /\.(svg|png|jpe?g|gif|webp|mp3|ogg|wav|woff2?|ttf|wasm|onnx|json\.gz)$/;

interface Reference {
  file: string;
  target: string;
}

// Comments may mention paths that nothing loads.
function withoutComments(text: string): string {
  return text.replace(/\/\*[\s\S]*?\*\//g, '').replace(/^\s*\/\/.*$/gm, '').replace(/<!--[\s\S]*?-->/g, '');
}

function referencesIn(file: string): Reference[] {
  const text = withoutComments(readFileSync(file, 'utf8'));
  const found: string[] = [];
  const collect = (pattern: RegExp, keep: (target: string) => boolean = () => true, group = 1) => {
    for (const match of text.matchAll(pattern)) if (keep(match[group])) found.push(match[group]);
  };
  if (/\.(ts|tsx)$/.test(file)) {
    // Module imports only where they name a file rather than code: an asset or a ?url/?raw import.
    const namesAFile = (target: string) => target.includes('?') || ASSET_FILE.test(target);
    collect(/(?:import|export)\s[^'"`;]*?from\s*['"]([^'"]+)['"]/g, namesAFile);
    collect(/import\s*\(?\s*['"]([^'"]+)['"]/g, namesAFile);
    collect(/['"`](\/(?:assets|vad|emoji)\/[^'"`\s${}]*|\/[\w.-]+\.(?:svg|png|jpe?g|ico|json|mp3|woff2))['"`]/g);
  } else {
    collect(/url\(\s*(['"]?)([^'")]+)\1\s*\)/g, undefined, 2);
    if (file.endsWith('.html')) collect(/\s(?:src|href)="([^"]+)"/g);
  }
  return found
    .filter((target) => !/^(data:|blob:|https?:|mailto:|#|var\()/.test(target))
    .map((target) => ({ file: relative(WEB, file), target }));
}

/** Where a reference resolves to, or undefined when nothing answers it. */
function resolveReference({ file, target }: Reference): string | undefined {
  const path = target.split('?')[0];
  if (path.startsWith('./') || path.startsWith('../')) {
    const local = resolve(WEB, dirname(file), path);
    return existsSync(local) ? local : undefined;
  }
  if (path.startsWith('/')) {
    const outputPath = path.slice(1);
    if (path.endsWith('/')) {
      const copied = Object.keys(PACKAGE_FILES).some((key) => key.startsWith(outputPath));
      return copied || existsSync(join(WEB, 'public', outputPath)) ? path : undefined;
    }
    for (const candidate of [join(WEB, 'public', outputPath), join(WEB, outputPath)]) {
      if (existsSync(candidate)) return candidate;
    }
    return packageFileSource(outputPath);
  }
  try {
    return requireFromWeb.resolve(path);
  } catch {
    return undefined;
  }
}

const references = webSourceFiles(/^(?!.*\.test\.tsx?$).*\.(ts|tsx|css|html)$/).flatMap(referencesIn);

describe('files referenced by the front end', () => {
  test('the scan sees the references of the asset modules, the style sheets and the page', () => {
    const targets = references.map((reference) => `${reference.file} -> ${reference.target}`);
    expect(targets).toEqual(
      expect.arrayContaining([
        'assets/sounds.ts -> ./sounds/message_vorn.mp3',
        'assets/rnnoise.ts -> @sapphi-red/web-noise-suppressor/rnnoise_simd.wasm?url',
        'assets/vad.ts -> /vad/silero_vad_legacy.onnx',
        'assets/images.ts -> /logo.svg',
        'styles/global.css -> ../assets/images/bg.svg',
        'styles/fonts.css -> twemoji-colr-font/twemoji.woff2',
        'index.html -> /app/main.tsx',
        'index.html -> /styles/global.css',
      ]),
    );
  });

  test('each one resolves to a file', () => {
    const missing = references.filter((reference) => resolveReference(reference) === undefined);
    expect(missing).toEqual([]);
  });

  test('the files copied from packages exist', () => {
    for (const outputPath of Object.keys(PACKAGE_FILES)) {
      expect(existsSync(packageFileSource(outputPath)!), outputPath).toBe(true);
    }
  });
});
