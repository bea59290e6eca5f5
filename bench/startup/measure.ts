import { execFile } from 'node:child_process';
import { mkdtempSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { promisify } from 'node:util';
import { parseArgs } from 'node:util';
import { startLocalService, type LocalService } from '../../local-service/src/service';
import { launch, sessionToken, setKeyring, SIGN_IN_FORM_READY, SIGNED_IN_HOME_READY } from './launch';
import { firstFrameWhere, FIRST_PAINT } from './cdpProbe';
import { treeMemory, type TreeMemory } from './processMemory';

// Starts the empty-web-view baseline, the application signed out and the application signed in
// (a session in the keyring) one after the other, RUNS times each, and prints for each the time
// from exec to its first usable frame and its memory once settled: medians, min-max and the
// ratios to the baseline.
//   tsx bench/startup/measure.ts --app build/vorn --baseline <empty_web_view> [--runs 7] [--settle-s 30]
//     [--compare <another build of vorn>]   (measured alike, interleaved with the rest)

const { values } = parseArgs({
  options: {
    app: { type: 'string' },
    baseline: { type: 'string' },
    runs: { type: 'string', default: '7' },
    'settle-s': { type: 'string', default: process.env.BENCH_SETTLE_S ?? '30' },
    compare: { type: 'string' },
  },
});
const RUNS = Number(values.runs);
const SETTLE_MS = Number(values['settle-s']) * 1000;
const READY_TIMEOUT_MS = 60_000;

interface Subject {
  name: string;
  label: string;
  executable: string;
  isPage: (url: string) => boolean;
  /** An expression for the first usable frame (see cdpProbe), or FIRST_PAINT. */
  ready: string;
  /** What the keyring holds before the start. */
  session: 'none' | 'stored';
}

interface Sample {
  readyMs: number;
  memory: TreeMemory;
}

const run = promisify(execFile);
const sleep = (ms: number) => new Promise((done) => setTimeout(done, ms));

/** One start from exec: fresh data folders, remote debugging to watch the page. */
async function measureOnce(subject: Subject, service: LocalService): Promise<Sample> {
  const app = await launch(subject.executable, service);
  try {
    const readyAt = await Promise.race([
      firstFrameWhere(app.port, subject.isPage, subject.ready, READY_TIMEOUT_MS),
      app.exited.then(() => Promise.reject(new Error(`${subject.name} exited before its page was ready`))),
    ]);
    await sleep(SETTLE_MS);
    return { readyMs: readyAt - app.startedAt, memory: treeMemory(app.child.pid!) };
  } finally {
    await app.stop();
  }
}

/** The size the executable has once stripped of its symbols, as it is shipped. */
async function strippedBytes(executable: string): Promise<number> {
  const scratch = mkdtempSync(join(tmpdir(), 'vorn-bench-strip-'));
  try {
    await run('strip', ['-o', join(scratch, 'stripped'), executable]);
    return statSync(join(scratch, 'stripped')).size;
  } finally {
    rmSync(scratch, { recursive: true, force: true });
  }
}

function median(values: number[]): number {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

const MIB = 1024 * 1024;

interface Measure {
  label: string;
  unit: string;
  digits: number;
  of: (sample: Sample) => number;
}

const MEASURES: Measure[] = [
  { label: 'exec to first usable frame', unit: 'ms', digits: 0, of: (s) => s.readyMs },
  { label: 'private memory (anon + shmem)', unit: 'MiB', digits: 1, of: (s) => s.memory.privateBytes / MIB },
  { label: 'PSS, all processes', unit: 'MiB', digits: 1, of: (s) => s.memory.pssBytes / MIB },
];

function printTable(subjects: Subject[], results: Map<string, Sample[]>): void {
  const base = results.get('baseline')!;
  const header = ['', 'median', 'min-max', 'x empty'];
  const lines: string[][] = [];
  for (const measure of MEASURES) {
    const baseMedian = median(base.map(measure.of));
    for (const subject of subjects) {
      const values = results.get(subject.name)!.map(measure.of);
      const format = (value: number) => value.toFixed(measure.digits);
      lines.push([
        `${measure.label}: ${subject.label}`,
        `${format(median(values))} ${measure.unit}`,
        `${format(Math.min(...values))}-${format(Math.max(...values))}`,
        subject.name === 'baseline' ? '' : (median(values) / baseMedian).toFixed(2),
      ]);
    }
  }
  const widths = header.map((_, column) => Math.max(...[header, ...lines].map((line) => line[column].length)));
  const format = (line: readonly string[]) =>
    line.map((cell, column) => (column === 0 ? cell.padEnd(widths[column]) : cell.padStart(widths[column]))).join('   ');
  console.log(`medians of ${RUNS} interleaved runs; memory ${SETTLE_MS / 1000} s after the first usable frame`);
  console.log(format(header));
  console.log(widths.map((width) => '-'.repeat(width)).join('   '));
  for (const line of lines) console.log(format(line));
}

/** The application's two starts: signed out to the sign-in form, signed in to the home page. */
function appSubjects(executable: string, tag: string): Subject[] {
  return [
    {
      name: `signed-out${tag}`,
      label: `vorn${tag}, sign-in form`,
      executable,
      isPage: (url) => url.startsWith('app://'),
      ready: SIGN_IN_FORM_READY,
      session: 'none',
    },
    {
      name: `signed-in${tag}`,
      label: `vorn${tag}, signed-in home`,
      executable,
      isPage: (url) => url.startsWith('app://'),
      ready: SIGNED_IN_HOME_READY,
      session: 'stored',
    },
  ];
}

async function main(): Promise<void> {
  const subjects: Subject[] = [
    {
      name: 'baseline',
      label: 'empty web view',
      executable: values.baseline!,
      isPage: () => true,
      ready: FIRST_PAINT,
      session: 'none',
    },
    ...appSubjects(values.app!, ''),
    ...(values.compare ? appSubjects(values.compare, ' (compared)') : []),
  ];

  const service = await startLocalService();
  try {
    const token = await sessionToken(service);
    const results = new Map<string, Sample[]>(subjects.map((subject) => [subject.name, []]));
    // Interleaved, so that a slow phase of the machine touches every subject alike.
    for (let round = 1; round <= RUNS; round += 1) {
      for (const subject of subjects) {
        await setKeyring(subject.session === 'stored' ? token : null);
        const sample = await measureOnce(subject, service);
        results.get(subject.name)!.push(sample);
        console.log(
          `run ${round}/${RUNS} ${subject.name}: ${sample.readyMs.toFixed(0)} ms, ` +
            `private ${(sample.memory.privateBytes / MIB).toFixed(1)} MiB, PSS ${(sample.memory.pssBytes / MIB).toFixed(1)} MiB`,
        );
      }
    }
    await setKeyring(null);
    console.log('');
    printTable(subjects, results);
    console.log('');
    for (const [label, executable] of [['vorn', values.app!], ['vorn (compared)', values.compare]] as const) {
      if (executable) console.log(`stripped executable, ${label}: ${((await strippedBytes(executable)) / MIB).toFixed(1)} MiB`);
    }
  } finally {
    await service.close();
  }
}

await main();
