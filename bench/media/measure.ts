// Media server benchmarks, on loopback with werift peers as clients (see bench/media/run).
//   join time: a client's connect until the first packet of someone already speaking arrives;
//   crowd join: ten clients connecting and publishing at the same moment, each one's connect until
//   it hears the first of the others and until it hears all nine;
//   forwarding: CPU of the server process while 10 participants each publish and hear the 9 others.
import { spawn } from 'node:child_process';
import { randomBytes } from 'node:crypto';
import { readFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { createInterface } from 'node:readline';
import { Clock } from '../../local-service/src/clock';
import { MediaTokens } from '../../local-service/src/media/accessTokens';
import { audioPacket, SignalClient } from '../../local-service/test/media/signalClient';

const ROOM = '3000000000000000001:3100000000000000001';
const JOIN_RUNS = Number(process.env.MEDIA_BENCH_JOIN_RUNS ?? 10);
const PARTICIPANTS = 10;
const MEASURE_MS = 10_000;
const PACKET_INTERVAL_MS = 20;
const JOIN_TARGET_MS = 500;

const secret = randomBytes(16).toString('hex');
const tokens = new MediaTokens(secret, new Clock(), 60 * 60_000);
const tokenOf = (identity: string) => tokens.issue({ identity, name: identity, room: ROOM, canPublish: true, canSubscribe: true }).token;

/** CPU seconds (user + system) the process has used. */
function cpuSeconds(pid: number): number {
  const fields = readFileSync(`/proc/${pid}/stat`, 'utf8').split(') ')[1].split(' ');
  return (Number(fields[11]) + Number(fields[12])) / 100;
}

async function startServer(): Promise<{ url: string; pid: number; stop(): void }> {
  const child = spawn(process.execPath, ['--import', 'tsx', resolve(import.meta.dirname, 'mediaServerProcess.ts')], {
    env: { ...process.env, MEDIA_BENCH_SECRET: secret },
    stdio: ['ignore', 'pipe', 'inherit'],
  });
  const [url] = (await createInterface({ input: child.stdout! })[Symbol.asyncIterator]().next()).value.split('\n');
  return { url, pid: child.pid!, stop: () => child.kill('SIGTERM') };
}

/** A participant speaking steadily: one packet every 20 ms, like Opus. */
async function speaker(url: string, identity: string) {
  const client = await SignalClient.connect(url, tokenOf(identity));
  await client.join();
  const { track } = await client.publishMicrophone();
  const ssrc = randomBytes(4).readUInt32BE();
  let sent = 0;
  const timer = setInterval(() => {
    track.writeRtp(audioPacket(ssrc));
    sent += 1;
  }, PACKET_INTERVAL_MS);
  return { client, sent: () => sent, stop: () => clearInterval(timer) };
}

const heardTotal = (client: SignalClient) => [...client.heard.values()].reduce((sum, packets) => sum + packets.length, 0);
const percentile = (sorted: number[], p: number) => sorted[Math.min(sorted.length - 1, Math.floor((sorted.length - 1) * p))];

async function joinTime(url: string): Promise<void> {
  const talker = await speaker(url, 'talker');
  const times: number[] = [];
  for (let run = 0; run < JOIN_RUNS; run++) {
    const started = performance.now();
    const listener = await SignalClient.connect(url, tokenOf(`listener-${run}`));
    await listener.until('first packet', () => heardTotal(listener) > 0, 10_000);
    times.push(performance.now() - started);
    await listener.close();
  }
  talker.stop();
  await talker.client.close();
  times.sort((a, b) => a - b);
  const median = percentile(times, 0.5);
  console.log(`join time (connect → first remote audio packet), ${JOIN_RUNS} joins: median ${median.toFixed(0)} ms, p90 ${percentile(times, 0.9).toFixed(0)} ms, max ${times.at(-1)!.toFixed(0)} ms (target ≤ ${JOIN_TARGET_MS} ms: ${median <= JOIN_TARGET_MS ? 'met' : 'missed'})`);
}

async function crowdJoin(url: string): Promise<void> {
  const started = performance.now();
  const first: number[] = [];
  const all: number[] = [];
  const speakers = await Promise.all(
    Array.from({ length: PARTICIPANTS }, async (_, i) => {
      const s = await speaker(url, `joiner-${i}`);
      await s.client.until('first remote audio', () => heardTotal(s.client) > 0, 60_000);
      first.push(performance.now() - started);
      await s.client.until('all remote audio', () => [...s.client.heard.values()].filter((p) => p.length > 0).length === PARTICIPANTS - 1, 60_000);
      all.push(performance.now() - started);
      return s;
    }),
  );
  for (const s of speakers) s.stop();
  await Promise.all(speakers.map((s) => s.client.close()));
  first.sort((a, b) => a - b);
  all.sort((a, b) => a - b);
  console.log(
    `crowd join, ${PARTICIPANTS} connecting and publishing at once: connect → first remote audio median ${percentile(first, 0.5).toFixed(0)} ms, max ${first.at(-1)!.toFixed(0)} ms; ` +
      `connect → all ${PARTICIPANTS - 1} others heard median ${percentile(all, 0.5).toFixed(0)} ms, max ${all.at(-1)!.toFixed(0)} ms`,
  );
}

async function forwarding(url: string, pid: number): Promise<void> {
  const speakers = [];
  for (let i = 0; i < PARTICIPANTS; i++) speakers.push(await speaker(url, `participant-${i}`));
  // Everyone hears everyone before the window opens.
  for (const { client } of speakers) await client.until('all streams', () => [...client.heard.values()].filter((p) => p.length > 0).length === PARTICIPANTS - 1, 30_000);
  const sentBefore = speakers.map((s) => s.sent());
  const heardBefore = speakers.map((s) => heardTotal(s.client));
  const cpuBefore = cpuSeconds(pid);
  await new Promise((done) => setTimeout(done, MEASURE_MS));
  const cpu = cpuSeconds(pid) - cpuBefore;
  for (const s of speakers) s.stop();
  // Packets in flight arrive.
  await new Promise((done) => setTimeout(done, 500));
  const sent = speakers.reduce((sum, s, i) => sum + s.sent() - sentBefore[i], 0);
  const expected = sent * (PARTICIPANTS - 1);
  const received = speakers.reduce((sum, s, i) => sum + heardTotal(s.client) - heardBefore[i], 0);
  const streams = PARTICIPANTS * (PARTICIPANTS - 1);
  const coreShare = cpu / (MEASURE_MS / 1000);
  console.log(
    `forwarding, ${PARTICIPANTS} participants each publishing and hearing ${PARTICIPANTS - 1} (${streams} forwarded streams, ${MEASURE_MS / 1000} s): ` +
      `server CPU ${(coreShare * 100).toFixed(1)} % of one core, ${((coreShare * 100) / streams).toFixed(2)} % per stream, ` +
      `${((cpu * 1e6) / Math.max(1, received)).toFixed(0)} µs per forwarded packet; packets ${received} of ${expected} (loss ${Math.max(0, 100 * (1 - received / expected)).toFixed(2)} %; packets in flight at the window's edges blur the count) ` +
      `(target: one core, no loss: ${coreShare < 1 && received >= expected ? 'met' : 'missed'})`,
  );
  await Promise.all(speakers.map((s) => s.client.close()));
}

const server = await startServer();
try {
  await joinTime(server.url);
  await crowdJoin(server.url);
  await forwarding(server.url, server.pid);
} finally {
  server.stop();
}
process.exit(0);
