import { readdirSync, readFileSync } from 'node:fs';

// Proportional set size of a process and everything it started (the web engine's helper
// processes): shared pages are counted once across them, in their fair share.

function parentOf(pid: number): number | undefined {
  try {
    // The command name, in parentheses, may hold blanks: the fields after it are fixed.
    const stat = readFileSync(`/proc/${pid}/stat`, 'utf8');
    return Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]);
  } catch {
    return undefined;
  }
}

function processTree(root: number): number[] {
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

function pssKiB(pid: number): number {
  try {
    const rollup = readFileSync(`/proc/${pid}/smaps_rollup`, 'utf8');
    return Number(/^Pss:\s+(\d+) kB$/m.exec(rollup)?.[1] ?? 0);
  } catch {
    return 0; // ended in the meantime
  }
}

/** PSS in bytes summed over the process and its descendants. */
export function treePssBytes(root: number): number {
  return processTree(root).reduce((sum, pid) => sum + pssKiB(pid), 0) * 1024;
}
