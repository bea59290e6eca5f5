import { mkdtempSync, readFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { DEMO_CHANNELS, DEMO_SERVER_ID } from '../../local-service/src/api/demoCommunity';
import { DEFAULT_SEED_PASSWORD } from '../../local-service/src/config';
import type { MediaTokens } from '../../local-service/src/media/accessTokens';
import { startLocalService } from '../../local-service/src/service';
import { signIn, waitForSignedInArea, waitForSignInPage } from '../../e2e/support/accountFlow';
import { tapPeerConnections } from '../../e2e/support/callMedia';
import { launchApp, type RunningApp } from '../../e2e/support/launchApp';
import { fakeMicrophoneFlags, prepareMediaNetwork, speechWav } from '../../e2e/support/mediaNamespace';
import { invokeForValue } from '../../e2e/support/pageBridge';
import { loadProbe } from '../../e2e/support/pageProbe';
import { voiceJoinToken } from '../../e2e/support/serviceCalls';
import { privateMemoryByRole, processRole, processTree, treeMemory } from '../startup/processMemory';
import { closeBlankPage, launchEmptyWebView, type EmptyWebView } from './emptyWebView';

// Voice in the real app (see bench/voice/run). Bob's app joins the "lounge" room of the demo
// server, where four scripted participants take turns speaking real Opus speech with audio
// levels (livekit-client in an empty web view, their engine's encoder). Then, in interleaved
// rounds, the app in that call against the floor: the same empty web view with nothing but
// livekit-client, joining the call, publishing a fake microphone and playing the others.

const ROOM = `${DEMO_SERVER_ID}:${DEMO_CHANNELS.lounge}`;
// Members of the demo server without an account of their own: the scripted voices.
const SCRIPTED = ['1000000000000000011', '1000000000000000012', '1000000000000000013', '1000000000000000014'];
const JOIN_RUNS = Number(process.env.VOICE_BENCH_JOIN_RUNS ?? 5);
const ROUNDS = Number(process.env.VOICE_BENCH_ROUNDS ?? 3);
const SETTLE_MS = Number(process.env.VOICE_BENCH_SETTLE_S ?? 10) * 1000;
const WINDOW_MS = Number(process.env.VOICE_BENCH_WINDOW_S ?? 30) * 1000;
const JOIN_TARGET_MS = 700;
/** Each scripted speaker talks this long, then the next one. */
const TURN_MS = 600;
const PROBE = 'vornVoiceFloor';
const SPEECH = 'Раз, два, три. Проверка связи. Меня слышно? Давайте начнём совещание, все на месте.';

const sleep = (ms: number) => new Promise((done) => setTimeout(done, ms));

/** CPU seconds (user + system) of a process and all it started, by the role of each process. */
function cpuSecondsByRole(root: number): Map<string, number> {
  const byRole = new Map<string, number>();
  for (const pid of processTree(root)) {
    try {
      const stat = readFileSync(`/proc/${pid}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      const role = processRole(pid);
      byRole.set(role, (byRole.get(role) ?? 0) + (Number(fields[11]) + Number(fields[12])) / 100);
    } catch {
      // The process ended meanwhile.
    }
  }
  return byRole;
}

const total = (byRole: Map<string, number>) => [...byRole.values()].reduce((sum, value) => sum + value, 0);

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

interface Round {
  cpuPercent: number;
  privateMiB: number;
  pssMiB: number;
  packetsPerSecond: number;
  /** Private MiB by process role (shell, renderer, the audio service…). */
  privateByRole: Map<string, number>;
  /** CPU, % of one core, by process role. */
  cpuByRole: Map<string, number>;
}

const median = (values: number[]) => [...values].sort((a, b) => a - b)[Math.floor((values.length - 1) / 2)];
const range = (values: number[]) => `${Math.min(...values).toFixed(0)}–${Math.max(...values).toFixed(0)}`;

/** CPU, memory and received packets of a process tree over a window, after letting the call settle. */
async function measureRound(pid: number, packets: () => Promise<number>): Promise<Round> {
  await sleep(SETTLE_MS);
  const cpuBefore = cpuSecondsByRole(pid);
  const packetsBefore = await packets();
  await sleep(WINDOW_MS);
  const cpuAfter = cpuSecondsByRole(pid);
  const percent = (seconds: number) => (seconds / (WINDOW_MS / 1000)) * 100;
  const cpuPercent = percent(total(cpuAfter) - total(cpuBefore));
  const cpuByRole = new Map([...cpuAfter].map(([role, seconds]) => [role, percent(seconds - (cpuBefore.get(role) ?? 0))]));
  const packetsPerSecond = ((await packets()) - packetsBefore) / (WINDOW_MS / 1000);
  const memory = treeMemory(pid);
  const privateByRole = new Map([...privateMemoryByRole(pid)].map(([role, bytes]) => [role, bytes / 2 ** 20]));
  return { cpuPercent, privateMiB: memory.privateBytes / 2 ** 20, pssMiB: memory.pssBytes / 2 ** 20, packetsPerSecond, privateByRole, cpuByRole };
}

/** Audio packets the app has received over every peer connection of the page. */
const appPackets = (app: RunningApp) =>
  app.page.evaluate(async () => {
    let packets = 0;
    for (const pc of (window as any).__vornPeerConnections as RTCPeerConnection[]) {
      if (pc.connectionState === 'closed') continue;
      (await pc.getStats()).forEach((report: any) => {
        if (report.type === 'inbound-rtp' && report.kind === 'audio') packets += report.packetsReceived ?? 0;
      });
    }
    return packets;
  });

async function main(): Promise<void> {
  if (!prepareMediaNetwork()) throw new Error('bench/voice needs a network namespace of its own (run it through bench/voice/run)');
  const emptyWebView = process.env.VORN_EMPTY_WEB_VIEW;
  if (!emptyWebView) throw new Error('VORN_EMPTY_WEB_VIEW names the empty web view of bench/startup');
  const service = await startLocalService({ log: () => undefined });
  const tokens = (service.mediaServer as unknown as { options: { tokens: MediaTokens } }).options.tokens;
  const wav = speechWav(mkdtempSync(join(tmpdir(), 'vorn-voice-bench-')), SPEECH);
  const microphone = `${fakeMicrophoneFlags(wav)} --use-fake-ui-for-media-stream`;
  const speakers = await launchEmptyWebView(emptyWebView, microphone);
  const floor = await launchEmptyWebView(emptyWebView, microphone);
  const app = await launchApp({
    apiUrl: service.apiUrl,
    authUrl: service.authUrl,
    realtimeUrl: service.realtimeUrl,
    mediaUrl: service.mediaUrl,
    env: { QTWEBENGINE_CHROMIUM_FLAGS: fakeMicrophoneFlags(wav) },
  });
  if (process.env.VORN_DEBUG_MEDIA) app.page.on('console', (message) => process.stderr.write(`page: ${message.text()}\n`));
  try {
    for (const host of [speakers, floor]) await loadProbe(host.page, '../bench/voice/floorProbe.ts', PROBE);
    const inHost = (host: EmptyWebView, method: string, ...args: unknown[]) =>
      host.page.evaluate(([probe, name, params]) => (window as any)[probe][name](...params), [PROBE, method, args] as const);
    const speakerTokens = SCRIPTED.map((identity) => tokens.issue({ identity, name: identity, room: ROOM, canPublish: true, canSubscribe: true }).token);
    await inHost(speakers, 'speak', service.mediaUrl, speakerTokens, TURN_MS);

    await invokeForValue(app.page, 'logout').catch(() => undefined);
    await app.page.reload();
    await waitForSignInPage(app.page);
    await signIn(app.page, 'bob@vorn.example', DEFAULT_SEED_PASSWORD);
    await waitForSignedInArea(app.page);
    await app.page.locator('.ChannelList').getByRole('link', { name: 'lounge', exact: true }).waitFor();
    await tapPeerConnections(app.page);

    const times: number[] = [];
    for (let run = 0; run < JOIN_RUNS; run++) {
      if (run > 0) await leaveCall(app);
      times.push(await clickToFirstPacket(app));
    }
    const joinMedian = median(times);
    console.log(
      `click on the call button → first remote audio packet, ${JOIN_RUNS} joins: median ${joinMedian.toFixed(0)} ms, range ${range(times)} ms (target ≤ ${JOIN_TARGET_MS} ms: ${joinMedian <= JOIN_TARGET_MS ? 'met' : 'missed'})`,
    );
    await leaveCall(app);

    // Interleaved: the app in the call, then the floor in the same call, ROUNDS times.
    const floorToken = (await voiceJoinToken(service, 'alice@vorn.example', DEMO_CHANNELS.lounge)).token;
    const appRounds: Round[] = [];
    const floorRounds: Round[] = [];
    for (let round = 0; round < ROUNDS; round++) {
      await clickToFirstPacket(app);
      appRounds.push(await measureRound(app.child.pid!, () => appPackets(app)));
      await leaveCall(app);
      await inHost(floor, 'join', service.mediaUrl, floorToken);
      floorRounds.push(await measureRound(floor.child.pid!, () => inHost(floor, 'packetsReceived') as Promise<number>));
      await inHost(floor, 'leave');
    }
    const row = (label: string, pick: (round: Round) => number, digits = 0) => {
      const [ours, theirs] = [appRounds.map(pick), floorRounds.map(pick)];
      const ratio = median(ours) / median(theirs);
      console.log(
        `${label.padEnd(36)} app ${median(ours).toFixed(digits).padStart(5)} (${range(ours)})   floor ${median(theirs).toFixed(digits).padStart(5)} (${range(theirs)})   ratio ${ratio.toFixed(2)}×`,
      );
      return ratio;
    };
    console.log(`5-person call with real speech (${SCRIPTED.length} scripted speakers taking turns), ${ROUNDS} interleaved rounds, ${SETTLE_MS / 1000} s settle, ${WINDOW_MS / 1000} s window:`);
    const cpu = row('CPU, % of one core', (round) => round.cpuPercent);
    const memory = row('private memory (Pss_Anon+Pss_Shmem), MiB', (round) => round.privateMiB);
    row('PSS, MiB', (round) => round.pssMiB);
    row('audio packets received per second', (round) => round.packetsPerSecond);
    // Where the CPU time and the private memory go, as medians over the rounds of each role.
    const byRole = (rounds: Round[], figures: (round: Round) => Map<string, number>) =>
      [...new Set(rounds.flatMap((round) => [...figures(round).keys()]))]
        .map((role) => `${role} ${median(rounds.map((round) => figures(round).get(role) ?? 0)).toFixed(0)}`)
        .join(', ');
    const cpuByRole = (round: Round) => round.cpuByRole;
    const memoryByRole = (round: Round) => round.privateByRole;
    console.log(`CPU by process, % of one core: app: ${byRole(appRounds, cpuByRole)}; floor: ${byRole(floorRounds, cpuByRole)}`);
    console.log(`private memory by process, MiB: app: ${byRole(appRounds, memoryByRole)}; floor: ${byRole(floorRounds, memoryByRole)}`);
    console.log(`targets: CPU ≤ 1.5× the floor (${cpu <= 1.5 ? 'met' : 'missed'}), private memory ≤ 1.5× (${memory <= 1.5 ? 'met' : 'missed'})`);
  } finally {
    await inHostSafe(speakers);
    await invokeForValue(app.page, 'logout').catch(() => undefined);
    await app.stop();
    await speakers.stop();
    await floor.stop();
    await closeBlankPage();
    await service.close();
  }
}

async function inHostSafe(host: EmptyWebView): Promise<void> {
  await host.page.evaluate((probe) => (window as any)[probe]?.leave(), PROBE).catch(() => undefined);
}

await main();
process.exit(0);
