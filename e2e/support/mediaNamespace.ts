import { execFileSync, spawn } from 'node:child_process';
import { readlinkSync } from 'node:fs';
import { resolve } from 'node:path';

// Chromium 102 gathers no ICE candidates in a namespace that has only loopback: media tests give
// their namespace a veth pair with addresses and a default route, all inside that namespace, so
// nothing can leave it. The media server itself only offers loopback candidates.
const VETH = { near: 'vorn-media0', far: 'vorn-media1', nearAddress: '10.203.0.1/24', farAddress: '10.203.0.2/24', gateway: '10.203.0.2' };
const ROOT = resolve(import.meta.dirname, '../..');

const ip = (...args: string[]) => execFileSync('ip', args, { stdio: ['ignore', 'pipe', 'pipe'] }).toString();

/**
 * Whether this process shares the machine's network namespace: that of process 1 when it may be
 * read, else any namespace with an interface beyond loopback and the test pair.
 */
function inMachineNamespace(): boolean {
  try {
    return readlinkSync('/proc/self/ns/net') === readlinkSync('/proc/1/ns/net');
  } catch {
    const links = ip('-o', 'link', 'show')
      .split('\n')
      .filter(Boolean)
      .map((line) => line.split(': ')[1]?.split('@')[0]);
    return links.some((name) => name !== 'lo' && name !== VETH.near && name !== VETH.far);
  }
}

/**
 * Readies this process's network namespace for WebRTC, when it is one of its own: loopback up,
 * the veth pair, a default route. Answers false in the machine's namespace, which is never
 * touched: the test must then run again in a namespace of its own (`runInOwnNamespace`).
 */
export function prepareMediaNetwork(): boolean {
  if (inMachineNamespace()) return false;
  ip('link', 'set', 'lo', 'up');
  if (!ip('-o', 'link', 'show').includes(`${VETH.near}@`)) {
    ip('link', 'add', VETH.near, 'type', 'veth', 'peer', 'name', VETH.far);
    ip('addr', 'add', VETH.nearAddress, 'dev', VETH.near);
    ip('addr', 'add', VETH.farAddress, 'dev', VETH.far);
    ip('link', 'set', VETH.near, 'up');
    ip('link', 'set', VETH.far, 'up');
  }
  if (!ip('route', 'show', 'default').trim()) ip('route', 'add', 'default', 'via', VETH.gateway, 'dev', VETH.near);
  return true;
}

/**
 * Runs an e2e file again, as root, in a new network namespace with a desktop session of its own
 * (a session bus does not reach across namespaces). Answers its exit code and output.
 */
export function runInOwnNamespace(file: string): Promise<{ code: number | null; output: string }> {
  const command = `ip link set lo up && exec scripts/desktop-session npx vitest run --project e2e ${JSON.stringify(file)}`;
  const child = spawn('unshare', ['--net', 'bash', '-c', command], { cwd: ROOT, stdio: ['ignore', 'pipe', 'pipe'] });
  let output = '';
  child.stdout.on('data', (chunk: Buffer) => (output += chunk.toString()));
  child.stderr.on('data', (chunk: Buffer) => (output += chunk.toString()));
  return new Promise((done) => child.on('exit', (code) => done({ code, output })));
}

/** The command line of a fake microphone that plays the file: for QTWEBENGINE_CHROMIUM_FLAGS. */
export const fakeMicrophoneFlags = (wav: string): string => `--use-fake-device-for-media-stream --use-file-for-fake-audio-capture=${wav}`;

/** A few seconds of synthesised speech as a 48 kHz mono WAV (espeak-ng, then sox). */
export function speechWav(folder: string, text: string): string {
  const raw = resolve(folder, 'speech-raw.wav');
  const wav = resolve(folder, 'speech.wav');
  execFileSync('espeak-ng', ['-v', 'ru', '-s', '150', '-w', raw, text]);
  execFileSync('sox', [raw, '-r', '48000', '-c', '1', '-b', '16', wav, 'repeat', '3']);
  return wav;
}
