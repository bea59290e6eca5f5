import { readdirSync, readFileSync } from 'node:fs';

// The memory of a process and everything it started (the web engine's helper processes).
// Private memory counts anonymous and shared-memory pages: nothing outside the tree shares
// them, so the figure does not move with what else runs on the machine, while file pages
// (libraries) do. PSS, beside it, adds the tree's fair share of the file pages.

export interface TreeMemory {
  /** Anonymous and shared-memory pages, each counted once across the tree (Pss_Anon + Pss_Shmem). */
  privateBytes: number;
  /** Proportional set size: every page, shared ones divided among their sharers. */
  pssBytes: number;
}

function parentOf(pid: number): number | undefined {
  try {
    // The command name, in parentheses, may hold blanks: the fields after it are fixed.
    const stat = readFileSync(`/proc/${pid}/stat`, 'utf8');
    return Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]);
  } catch {
    return undefined;
  }
}

/** The process and everything it started, the root first. */
export function processTree(root: number): number[] {
  const children = new Map<number, number[]>();
  for (const entry of readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    const parent = parentOf(Number(entry));
    if (parent !== undefined) children.set(parent, [...(children.get(parent) ?? []), Number(entry)]);
  }
  const tree = [root];
  for (let at = 0; at < tree.length; at += 1) tree.push(...(children.get(tree[at]) ?? []));
  return tree;
}

/** The kB figures of a process's smaps_rollup, by name. */
function rollup(pid: number): Map<string, number> {
  try {
    const text = readFileSync(`/proc/${pid}/smaps_rollup`, 'utf8');
    return new Map([...text.matchAll(/^(\w+):\s+(\d+) kB$/gm)].map(([, name, kib]) => [name, Number(kib)]));
  } catch {
    return new Map(); // ended in the meantime
  }
}

/** What a process of the tree is: the engine's helpers say it in their command line, the rest is the shell. */
export function processRole(pid: number): string {
  try {
    // The engine rewrites its helpers' titles: arguments may be separated by blanks, not NULs.
    const args = readFileSync(`/proc/${pid}/cmdline`, 'utf8').split(/[\0 ]/);
    const type = args.find((arg) => arg.startsWith('--type='))?.slice('--type='.length);
    const utility = args.find((arg) => arg.startsWith('--utility-sub-type='))?.split('=')[1]?.split('.')[0];
    return type ? (utility ? `${type} (${utility})` : type) : 'shell';
  } catch {
    return 'ended';
  }
}

/** Private memory (as `treeMemory` counts it) by the role of each process of the tree. */
export function privateMemoryByRole(root: number): Map<string, number> {
  const byRole = new Map<string, number>();
  for (const pid of processTree(root)) {
    const figures = rollup(pid);
    const bytes = ((figures.get('Pss_Anon') ?? 0) + (figures.get('Pss_Shmem') ?? 0)) * 1024;
    const role = processRole(pid);
    byRole.set(role, (byRole.get(role) ?? 0) + bytes);
  }
  return byRole;
}

/** Memory summed over the process and its descendants. */
export function treeMemory(root: number): TreeMemory {
  let privateKib = 0;
  let pssKib = 0;
  for (const pid of processTree(root)) {
    const figures = rollup(pid);
    privateKib += (figures.get('Pss_Anon') ?? 0) + (figures.get('Pss_Shmem') ?? 0);
    pssKib += figures.get('Pss') ?? 0;
  }
  return { privateBytes: privateKib * 1024, pssBytes: pssKib * 1024 };
}
