import { randomBytes } from 'node:crypto';
import { mkdtempSync, readdirSync, readFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { DEMO_CHANNELS, DEMO_SERVER_ID } from '../../local-service/src/api/demoCommunity';
import { DEFAULT_SEED_PASSWORD } from '../../local-service/src/config';
import type { MediaTokens } from '../../local-service/src/media/accessTokens';
import { startLocalService } from '../../local-service/src/service';
import { audioPacket, SignalClient } from '../../local-service/test/media/signalClient';
import { signIn, waitForSignedInArea, waitForSignInPage } from '../../e2e/support/accountFlow';
import { tapPeerConnections } from '../../e2e/support/callMedia';
import { launchApp, type RunningApp } from '../../e2e/support/launchApp';
import { fakeMicrophoneFlags, prepareMediaNetwork, speechWav } from '../../e2e/support/mediaNamespace';
import { invokeForValue } from '../../e2e/support/pageBridge';
import { treeMemory } from '../startup/processMemory';

// Voice in the real app (see bench/voice/run). Bob's app joins the "lounge" room of the demo
// server, where scripted participants (the LiveKit signalling protocol over werift, as in
// bench/media) already speak: one Opus-sized packet every 20 ms each.

const ROOM = `${DEMO_SERVER_ID}:${DEMO_CHANNELS.lounge}`;
// Members of the demo server without an account of their own: the scripted voices.
const SCRIPTED = ['1000000000000000011', '1000000000000000012', '1000000000000000013', '1000000000000000014'];
const JOIN_RUNS = Number(process.env.VOICE_BENCH_JOIN_RUNS ?? 5);
const CALL_SECONDS = Number(process.env.VOICE_BENCH_CALL_SECONDS ?? 60);
const JOIN_TARGET_MS = 700;
const PACKET_INTERVAL_MS = 20;

const sleep = (ms: number) => new Promise((done) => setTimeout(done, ms));

/** CPU seconds (user + system) of a process and all it started. */
function treeCpuSeconds(root: number): number {
  let ticks = 0;
  const children = new Map<number, number[]>();
  const stats = new Map<number, string[]>();
  for (const entry of readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = readFileSync(`/proc/${entry}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      stats.set(Number(entry), fields);
      const parent = Number(fields[1]);
      children.set(parent, [...(children.get(parent) ?? []), Number(entry)]);
    } catch {
      // The process ended meanwhile.
    }
  }
  const tree = [root];
  for (let at = 0; at < tree.length; at += 1) tree.push(...(children.get(tree[at]) ?? []));
  for (const pid of tree) {
    const fields = stats.get(pid);
    if (fields) ticks += Number(fields[11]) + Number(fields[12]);
  }
  return ticks / 100;
}

async function scriptedSpeaker(url: string, tokens: MediaTokens, identity: string) {
  const client = await SignalClient.connect(url, tokens.issue({ identity, name: identity, room: ROOM, canPublish: true, canSubscribe: true }).token);
  await client.join();
  const { track } = await client.publishMicrophone();
  const ssrc = randomBytes(4).readUInt32BE();
  const timer = setInterval(() => track.writeRtp(audioPacket(ssrc)), PACKET_INTERVAL_MS);
  return { stop: async () => (clearInterval(timer), client.close()) };
}

/** Clicks the lounge's call button and waits, in the page, for the first audio packet of the call. */
function clickToFirstPacket(app: RunningApp): Promise<number> {
  return app.page.evaluate(async () => {
    const line = [...document.querySelectorAll('.ChannelListItem-line')].find((element) => element.querySelector('a')?.textContent?.trim() === 'lounge');
    const button = line?.querySelector<HTMLButtonElement>('button.CallButton');
    if (!button) throw new Error('no call button for the lounge');
    const connections = (window as any).__vornPeerConnections as RTCPeerConnection[];
    const known = new Set(connections);
    const started = performance.now();
    button.click();
    for (;;) {
      for (const pc of connections) {
        if (known.has(pc)) continue;
        let packets = 0;
        (await pc.getStats()).forEach((report: any) => {
          if (report.type === 'inbound-rtp' && report.kind === 'audio') packets += report.packetsReceived ?? 0;
        });
        if (packets > 0) return performance.now() - started;
      }
      await new Promise((resolve) => setTimeout(resolve, 5));
      if (performance.now() - started > 20_000) {
        const inCall = document.querySelector('.VoiceStatusBar') !== null;
        throw new Error(`no audio within 20 s (in the call: ${inCall}, new connections: ${connections.length - known.size})`);
      }
    }
  });
}

async function leaveCall(app: RunningApp): Promise<void> {
  await app.page.getByRole('button', { name: 'Завершить звонок' }).click();
  await app.page.getByRole('status', { name: 'Голосовой чат' }).waitFor({ state: 'detached' });
}

async function main(): Promise<void> {
  if (!prepareMediaNetwork()) throw new Error('bench/voice needs a network namespace of its own (run it through bench/voice/run)');
  const service = await startLocalService({ log: () => undefined });
  const tokens = (service.mediaServer as unknown as { options: { tokens: MediaTokens } }).options.tokens;
  const wav = speechWav(mkdtempSync(join(tmpdir(), 'vorn-voice-bench-')), 'Раз, два, три.');
  const app = await launchApp({
    apiUrl: service.apiUrl,
    authUrl: service.authUrl,
    realtimeUrl: service.realtimeUrl,
    mediaUrl: service.mediaUrl,
    env: { QTWEBENGINE_CHROMIUM_FLAGS: fakeMicrophoneFlags(wav) },
  });
  if (process.env.VORN_DEBUG_MEDIA) app.page.on('console', (message) => process.stderr.write(`page: ${message.text()}\n`));
  const speakers = [];
  try {
    await invokeForValue(app.page, 'logout').catch(() => undefined);
    await app.page.reload();
    await waitForSignInPage(app.page);
    await signIn(app.page, 'bob@vorn.example', DEFAULT_SEED_PASSWORD);
    await waitForSignedInArea(app.page);
    await app.page.locator('.ChannelList').getByRole('link', { name: 'lounge', exact: true }).waitFor();
    await tapPeerConnections(app.page);

    speakers.push(await scriptedSpeaker(service.mediaUrl, tokens, SCRIPTED[0]));
    const times: number[] = [];
    for (let run = 0; run < JOIN_RUNS; run++) {
      if (run > 0) await leaveCall(app);
      times.push(await clickToFirstPacket(app));
    }
    times.sort((a, b) => a - b);
    const median = times[Math.floor((times.length - 1) / 2)];
    console.log(
      `click on the call button → first remote audio packet, ${JOIN_RUNS} joins: median ${median.toFixed(0)} ms, fastest ${times[0].toFixed(0)} ms, max ${times.at(-1)!.toFixed(0)} ms (target ≤ ${JOIN_TARGET_MS} ms: ${median <= JOIN_TARGET_MS ? 'met' : 'missed'})`,
    );

    for (const identity of SCRIPTED.slice(1)) speakers.push(await scriptedSpeaker(service.mediaUrl, tokens, identity));
    await sleep(2_000);
    const pid = app.child.pid!;
    const cpuBefore = treeCpuSeconds(pid);
    const memory: number[] = [];
    for (let second = 0; second < CALL_SECONDS; second++) {
      await sleep(1_000);
      if (second % 10 === 9) memory.push(treeMemory(pid).pssBytes);
    }
    const cpuPercent = ((treeCpuSeconds(pid) - cpuBefore) / CALL_SECONDS) * 100;
    const mib = (bytes: number) => `${(bytes / 2 ** 20).toFixed(0)} MiB`;
    console.log(
      `5-person call (the app + ${SCRIPTED.length} scripted participants), ${CALL_SECONDS} s: app PSS ${mib(memory[0])} → ${mib(memory.at(-1)!)}, ` +
        `CPU ${cpuPercent.toFixed(1)} % of one core (all of the app's processes)`,
    );
    await leaveCall(app);
  } finally {
    for (const speaker of speakers) await speaker.stop().catch(() => undefined);
    await invokeForValue(app.page, 'logout').catch(() => undefined);
    await app.stop();
    await service.close();
  }
}

await main();
process.exit(0);
