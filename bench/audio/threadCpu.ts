import { readdirSync, readFileSync } from 'node:fs';
import { processRole, processTree } from '../startup/processMemory';

// CPU time of every thread of the app's process tree, from /proc. Per thread the scheduler's
// own count in nanoseconds (schedstat): stat's 10 ms ticks are too coarse for windows of a
// few seconds. Per process stat's ticks, which also hold the threads that have ended.

export interface ThreadCpu {
  /** The process's role (`processRole`): shell, renderer, utility (audio), … */
  role: string;
  /** The thread the process started with. */
  main: boolean;
  /** Its name (comm), at most 15 characters. */
  name: string;
  nanoseconds: number;
}

export interface TreeCpu {
  /** The live threads, by "pid/tid". */
  threads: Map<string, ThreadCpu>;
  /** User + system seconds of all the processes, ended threads included. */
  processSeconds: number;
}

const TICKS_PER_SECOND = 100;

function read(path: string): string | undefined {
  try {
    return readFileSync(path, 'utf8');
  } catch {
    return undefined; // ended meanwhile
  }
}

/** User + system ticks of a process: stat's fields 14 and 15, after the command name, which may hold blanks and parentheses. */
function processTicks(pid: number): number {
  const stat = read(`/proc/${pid}/stat`);
  if (!stat) return 0;
  const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
  return Number(fields[11]) + Number(fields[12]);
}

/** CPU time so far of the process `root`, everything it started, and each of their threads. */
export function treeCpu(root: number): TreeCpu {
  const threads = new Map<string, ThreadCpu>();
  let ticks = 0;
  for (const pid of processTree(root)) {
    const role = processRole(pid);
    ticks += processTicks(pid);
    let tids: string[] = [];
    try {
      tids = readdirSync(`/proc/${pid}/task`);
    } catch {
      continue;
    }
    for (const tid of tids) {
      const schedstat = read(`/proc/${pid}/task/${tid}/schedstat`);
      const name = read(`/proc/${pid}/task/${tid}/comm`)?.trim();
      if (schedstat === undefined || name === undefined) continue;
      threads.set(`${pid}/${tid}`, { role, main: tid === String(pid), name, nanoseconds: Number(schedstat.split(' ')[0]) });
    }
  }
  return { threads, processSeconds: ticks / TICKS_PER_SECOND };
}

/**
 * Seconds each thread spent between two samples, summed by the key it is given: a thread born
 * between them counts from its birth, one that ended is missing (its process's total still has it).
 */
export function threadSecondsBetween(before: TreeCpu, after: TreeCpu, key: (thread: ThreadCpu) => string): Map<string, number> {
  const seconds = new Map<string, number>();
  for (const [id, thread] of after.threads) {
    const spent = (thread.nanoseconds - (before.threads.get(id)?.nanoseconds ?? 0)) / 1e9;
    seconds.set(key(thread), (seconds.get(key(thread)) ?? 0) + spent);
  }
  return seconds;
}
