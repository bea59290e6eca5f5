// Members benchmark: 10,000 members read and sorted, then 1,000 realtime member updates applied
// to them, as the front end does it. Prints the medians; the targets are reported, never enforced.
import { performance } from 'node:perf_hooks';
import { ServerMemberUpdatedEvent } from '../../web/data/realtime/dispatchPayloads';
import { useMembersStore } from '../../web/data/stores/useMembersStore';
import { sortMembersByRole } from '../../web/servers/memberOrder';
import { onServerMemberUpdated, toServerMember } from '../../web/servers/members';

const MEMBERS = Number(process.env.BENCH_MEMBERS ?? 10_000);
const UPDATES = 1_000;
const RUNS = Number(process.argv[2] ?? 9);
const TARGETS = { loadAndSort: 50, updates: 20 };
const ROLES = ['SERVER_ROLE_OWNER', 'SERVER_ROLE_ADMIN', 'SERVER_ROLE_MODERATOR', 'SERVER_ROLE_USER', 'SERVER_ROLE_USER', 'SERVER_ROLE_USER'];
const NAMES = ['Алиса', 'Борис', 'Вера', 'Глеб', 'Дарья', 'Ёлка', 'Zoe', 'Adam', 'élan', 'Юрий'];

const entries = Array.from({ length: MEMBERS }, (_, i) => ({
  user: { id: String(1_000_000 + i), username: `user${i}`, display_name: `${NAMES[i % NAMES.length]} ${i % 97}` },
  role: ROLES[i % ROLES.length],
  joined_at: '2026-01-01T00:00:00Z',
  tag: i % 13 === 0 ? 'тег' : '',
}));
const updates = Array.from({ length: UPDATES }, (_, i) =>
  ServerMemberUpdatedEvent.fromJSON({ server_id: 's', user_id: String(1_000_000 + ((i * 7919) % MEMBERS)), role: 'SERVER_ROLE_MODERATOR', tag: `t${i}` }),
);

const median = (values: number[]) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const loadTimes: number[] = [];
const updateTimes: number[] = [];
for (let run = 0; run < RUNS; run++) {
  useMembersStore.getState().clear();
  useMembersStore.setState({ activeServerId: 's', loadedServerId: null });
  let start = performance.now();
  const members = entries.map(toServerMember);
  useMembersStore.getState().replaceMembersOf('s', members);
  const sorted = sortMembersByRole(members);
  loadTimes.push(performance.now() - start);
  if (sorted.length !== MEMBERS) throw new Error('members lost');
  start = performance.now();
  for (const update of updates) onServerMemberUpdated(update);
  updateTimes.push(performance.now() - start);
}

const report = (label: string, ms: number, target: number) =>
  console.log(`${label}: median ${ms.toFixed(1)} ms over ${RUNS} runs (target under ${target} ms: ${ms < target ? 'met' : 'NOT met'})`);
report(`load and sort ${MEMBERS} members`, median(loadTimes), TARGETS.loadAndSort);
report(`apply ${UPDATES} member updates`, median(updateTimes), TARGETS.updates);
