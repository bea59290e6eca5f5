// @vitest-environment node
// The front end is drawn in layers, each importing only the ones below it:
// app → features → data → platform and kit → assets and the message format. Folders of one
// layer never import each other both ways, and no file imports itself back round a circle
// (here or in local-service).
import { existsSync, readFileSync, statSync } from 'node:fs';
import { dirname, join, relative, resolve, sep } from 'node:path';
import ts from 'typescript';
import { expect, test } from 'vitest';
import { WEB_ROOT, webSourceFiles } from './assets/webSourceFiles.testing';

const SERVICE_ROOT = join(WEB_ROOT, '..', 'local-service', 'src');

const FEATURES = ['account', 'catalogue', 'servers', 'serverSettings', 'messages', 'direct', 'gallery', 'users', 'voice', 'notifiers', 'emoji'];

/** The layer of each top-level folder of web/; higher imports lower. */
const LAYER: Record<string, number> = {
  app: 4,
  ...Object.fromEntries(FEATURES.map((folder) => [folder, 3])),
  data: 2,
  platform: 1,
  ui: 1,
  assets: 0,
  messageFormat: 0,
  styles: 0,
  public: 0,
};

/** Imports within one layer that run against its grain. */
const FORBIDDEN_SIDEWAYS = new Set(['platform -> ui']);

const isTestCode = (file: string) => /\.test\.tsx?$|\.testing\.ts$/.test(file) || file.split(sep).includes('testing');

function sources(root: string, withGenerated: boolean): string[] {
  return webSourceFiles(/\.tsx?$/, root).filter((file) => !isTestCode(file) && (withGenerated || !file.includes('.generated.')));
}

function resolveImport(from: string, specifier: string): string | undefined {
  if (!specifier.startsWith('.')) return undefined;
  const base = resolve(dirname(from), specifier.split('?')[0]);
  return [base, `${base}.ts`, `${base}.tsx`, join(base, 'index.ts'), join(base, 'index.tsx')].find(
    (candidate) => existsSync(candidate) && statSync(candidate).isFile(),
  );
}

/** Every file under root (relative to it) with the files it imports, type-only imports included. */
function importGraph(files: string[], root: string): Map<string, string[]> {
  return new Map(
    files.map((file) => {
      const { importedFiles } = ts.preProcessFile(readFileSync(file, 'utf8'), true, true);
      const targets = importedFiles.flatMap(({ fileName }) => resolveImport(file, fileName) ?? []);
      return [relative(root, file), targets.map((target) => relative(root, target))];
    }),
  );
}

/** The strongly connected groups of more than one node (Tarjan). */
function circles(graph: Map<string, string[]>): string[][] {
  const index = new Map<string, number>();
  const low = new Map<string, number>();
  const stack: string[] = [];
  const onStack = new Set<string>();
  const found: string[][] = [];
  const visit = (node: string) => {
    index.set(node, index.size);
    low.set(node, index.get(node)!);
    stack.push(node);
    onStack.add(node);
    for (const next of graph.get(node) ?? []) {
      if (!graph.has(next)) continue;
      if (!index.has(next)) {
        visit(next);
        low.set(node, Math.min(low.get(node)!, low.get(next)!));
      } else if (onStack.has(next)) low.set(node, Math.min(low.get(node)!, index.get(next)!));
    }
    if (low.get(node) !== index.get(node)) return;
    const group: string[] = [];
    let member: string;
    do {
      member = stack.pop()!;
      onStack.delete(member);
      group.push(member);
    } while (member !== node);
    if (group.length > 1) found.push(group.sort());
  };
  for (const node of graph.keys()) if (!index.has(node)) visit(node);
  return found;
}

const topFolder = (file: string) => file.split(sep)[0];

const webImports = [...importGraph(sources(WEB_ROOT, false), WEB_ROOT)].flatMap(([file, targets]) =>
  targets.map((target) => ({ file, target, from: topFolder(file), to: topFolder(target) })),
);

test('every top-level folder of web/ has a layer', () => {
  const folders = new Set(webImports.flatMap(({ from, to }) => [from, to]).filter((folder) => !folder.includes('.')));
  expect([...folders].filter((folder) => !(folder in LAYER))).toEqual([]);
});

test('no import runs up the layers', () => {
  const upward = webImports
    .filter(({ from, to }) => LAYER[to] > LAYER[from] || FORBIDDEN_SIDEWAYS.has(`${from} -> ${to}`))
    .map(({ file, target }) => `${file} -> ${target}`);
  expect(upward, 'imports of a higher layer').toEqual([]);
});

test('no group of top-level folders imports round in a circle', () => {
  const folderGraph = new Map<string, string[]>();
  for (const { from, to } of webImports) if (from !== to) folderGraph.set(from, [...(folderGraph.get(from) ?? []), to]);
  // Each circle as its folder-to-folder arrows, the thinnest (the likeliest to undo) first.
  const offending = circles(folderGraph).map((group) => {
    const arrows = new Map<string, string[]>();
    for (const { file, target, from, to } of webImports) {
      if (from === to || !group.includes(from) || !group.includes(to)) continue;
      arrows.set(`${from} -> ${to}`, [...(arrows.get(`${from} -> ${to}`) ?? []), `${file} -> ${target}`]);
    }
    return [...arrows].sort(([, a], [, b]) => a.length - b.length).map(([arrow, files]) => `${arrow}: ${files.join(', ')}`);
  });
  expect(offending, 'imports between folders that import each other, directly or round a circle').toEqual([]);
});

test.each([
  ['web', WEB_ROOT],
  ['local-service', SERVICE_ROOT],
])('no file of %s imports itself back round a circle', (_, root) => {
  expect(circles(importGraph(sources(root, true), root)), 'files in one import circle').toEqual([]);
});
