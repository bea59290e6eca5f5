import { spawn } from 'node:child_process';
import { chmodSync, mkdirSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { parseArgs } from 'node:util';
import { waitUntilPageReady } from './cdpProbe';
import { treePssBytes } from './processMemory';
import { freePort } from '../../e2e/support/freePort';

// Starts the application and the empty-web-view baseline one after the other, RUNS times
// each, and prints the medians: time from exec until the first screen can be used, and the
// memory of all their processes once they have settled.
//   tsx bench/startup/measure.ts --app build/vorn --baseline <empty_web_view> [--runs 7] [--settle-ms 3000]

const { values } = parseArgs({
  options: {
    app: { type: 'string' },
    baseline: { type: 'string' },
    runs: { type: 'string', default: '7' },
    'settle-ms': { type: 'string', default: '3000' },
  },
});
const RUNS = Number(values.runs);
const SETTLE_MS = Number(values['settle-ms']);
const READY_TIMEOUT_MS = 60_000;

interface Subject {
  name: string;
  executable: string;
  isPage: (url: string) => boolean;
  /** True once the first screen can be used. */
  readyExpression: string;
}

interface Sample {
  readyMs: number;
  pssBytes: number;
}

const subjects: Subject[] = [
  {
    name: 'vorn',
    executable: values.app!,
    isPage: (url) => url.startsWith('app://'),
    // The sign-in form is in place and the boot overlay has begun to fade (or is gone).
    readyExpression: `(() => {
      const overlay = document.getElementById('boot-overlay');
      return !!document.querySelector('[data-testid="login-form"]') && (!overlay || overlay.style.opacity === '0');
    })()`,
  },
  {
    name: 'baseline',
    executable: values.baseline!,
    isPage: () => true,
    readyExpression: `document.readyState === 'complete'`,
  },
];

const sleep = (ms: number) => new Promise((done) => setTimeout(done, ms));


/** One start from exec: fresh data folders, remote debugging to watch the page. */
async function measureOnce(subject: Subject): Promise<Sample> {
  const scratch = mkdtempSync(join(tmpdir(), 'vorn-bench-'));
  const runtimeDir = join(scratch, 'runtime');
  mkdirSync(runtimeDir);
  chmodSync(runtimeDir, 0o700);
  const port = await freePort();
  const started = performance.now();
  const child = spawn(subject.executable, [], {
    cwd: scratch,
    detached: true, // its own process group, stopped as a whole
    stdio: 'ignore',
    env: {
      ...process.env,
      XDG_DATA_HOME: join(scratch, 'data'),
      XDG_CONFIG_HOME: join(scratch, 'config'),
      XDG_CACHE_HOME: join(scratch, 'cache'),
      XDG_RUNTIME_DIR: runtimeDir,
      QTWEBENGINE_REMOTE_DEBUGGING: `127.0.0.1:${port}`,
    },
  });
  const exited = new Promise<void>((done) => child.once('exit', () => done()));
  try {
    await Promise.race([
      waitUntilPageReady(port, subject.isPage, subject.readyExpression, READY_TIMEOUT_MS),
      exited.then(() => Promise.reject(new Error(`${subject.name} exited before its page was ready`))),
    ]);
    const readyMs = performance.now() - started;
    await sleep(SETTLE_MS);
    return { readyMs, pssBytes: treePssBytes(child.pid!) };
  } finally {
    process.kill(-child.pid!, 'SIGTERM');
    const killer = setTimeout(() => process.kill(-child.pid!, 'SIGKILL'), 5_000);
    await exited;
    clearTimeout(killer);
    rmSync(scratch, { recursive: true, force: true });
  }
}

function median(values: number[]): number {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

const MIB = 1024 * 1024;

function printTable(results: Map<string, Sample[]>): void {
  const app = results.get('vorn')!;
  const base = results.get('baseline')!;
  const rows = [
    ['exec to sign-in screen usable', median(app.map((s) => s.readyMs)), median(base.map((s) => s.readyMs)), 'ms', 0],
    [`memory (PSS, all processes) ${SETTLE_MS / 1000} s later`, median(app.map((s) => s.pssBytes)) / MIB, median(base.map((s) => s.pssBytes)) / MIB, 'MiB', 1],
  ] as const;
  const header = ['measure (median of ' + RUNS + ')', 'vorn', 'empty web view', 'vorn / empty'];
  const lines = rows.map(([label, mine, theirs, unit, digits]) => [
    label,
    `${mine.toFixed(digits)} ${unit}`,
    `${theirs.toFixed(digits)} ${unit}`,
    (mine / theirs).toFixed(2),
  ]);
  const widths = header.map((_, column) => Math.max(...[header, ...lines].map((line) => line[column].length)));
  const format = (line: readonly string[]) =>
    line.map((cell, column) => (column === 0 ? cell.padEnd(widths[column]) : cell.padStart(widths[column]))).join('   ');
  console.log(format(header));
  console.log(widths.map((width) => '-'.repeat(width)).join('   '));
  for (const line of lines) console.log(format(line));
}

async function main(): Promise<void> {
  const results = new Map<string, Sample[]>(subjects.map((subject) => [subject.name, []]));
  // Interleaved, so that a slow phase of the machine touches both alike.
  for (let run = 1; run <= RUNS; run += 1) {
    for (const subject of subjects) {
      const sample = await measureOnce(subject);
      results.get(subject.name)!.push(sample);
      console.log(`run ${run}/${RUNS} ${subject.name}: ${sample.readyMs.toFixed(0)} ms, ${(sample.pssBytes / MIB).toFixed(1)} MiB`);
    }
  }
  console.log('');
  printTable(results);
}

await main();
