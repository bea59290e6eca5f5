import { spawn } from 'node:child_process';
import { resolve } from 'node:path';
import { expect, test } from 'vitest';
import { prepareMediaNetwork } from '../../../e2e/support/mediaNamespace';

const ROOT = resolve(import.meta.dirname, '../../..');

/**
 * Whether a test file that opens real peer connections runs its tests here: in a network
 * namespace of its own (with the veth pair the media tests use), after readying it. In the
 * machine's namespace it answers false and registers one test that runs the file again, as root,
 * in a new namespace (under the vitest project named), so that nothing it does reaches the
 * machine's network.
 */
export function peerTestsRunHere(file: string, title: string, project: string): boolean {
  if (prepareMediaNetwork()) return true;
  test(`${title}, in a network namespace of its own`, async () => {
    const command = `ip link set lo up && exec npx vitest run --project ${project} ${JSON.stringify(file)}`;
    const child = spawn('unshare', ['--net', 'bash', '-c', command], { cwd: ROOT, stdio: ['ignore', 'pipe', 'pipe'] });
    let output = '';
    child.stdout.on('data', (chunk: Buffer) => (output += chunk.toString()));
    child.stderr.on('data', (chunk: Buffer) => (output += chunk.toString()));
    const code = await new Promise((done) => child.on('exit', done));
    expect(code, output).toBe(0);
  }, 300_000);
  return false;
}
