import { readdirSync, readFileSync } from 'node:fs';

// CPU time of the web engine's renderer processes of one app, from /proc.

const TICKS_PER_SECOND = 100;

/** Fields after the command name, which is in parentheses and may hold blanks. */
function statFields(pid: number): string[] | undefined {
  try {
    const stat = readFileSync(`/proc/${pid}/stat`, 'utf8');
    return stat.slice(stat.lastIndexOf(')') + 2).split(' ');
  } catch {
    return undefined;
  }
}

function descendsFrom(pid: number, root: number): boolean {
  for (let at: number | undefined = pid; at !== undefined && at > 1; at = Number(statFields(at)?.[1])) {
    if (at === root) return true;
  }
  return false;
}

function isRenderer(pid: number): boolean {
  try {
    // The engine rewrites its helpers' command lines into one text with blanks between the words.
    return /(^|[\0 ])--type=renderer([\0 ]|$)/.test(readFileSync(`/proc/${pid}/cmdline`, 'utf8'));
  } catch {
    return false;
  }
}

/** User and system CPU seconds spent so far by the renderers started under `root`. */
export function rendererCpuSeconds(root: number): number {
  let ticks = 0;
  for (const entry of readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    const pid = Number(entry);
    if (!isRenderer(pid) || !descendsFrom(pid, root)) continue;
    const fields = statFields(pid);
    // utime and stime are fields 14 and 15 of the stat line, 12 and 13 after the command name.
    if (fields) ticks += Number(fields[11]) + Number(fields[12]);
  }
  return ticks / TICKS_PER_SECOND;
}
