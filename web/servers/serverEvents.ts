import { useEffect, useMemo } from 'react';
import { apiRequest } from '../data/api/apiRequest';
import { ApiError, ApiErrorCode } from '../data/api/apiErrors';
import { ListServerEventsResponse, ServerEvent } from '../data/records/serverEvents';
import { useClockStore } from '../data/stores/useClockStore';
import { useServerEventsSeenStore } from '../data/stores/useServerEventsSeenStore';
import {
  toServerEvent,
  useServerEventsStore,
  type ServerEventView,
  type ServerEventsStatus,
} from '../data/stores/useServerEventsStore';

// A server's scheduled events: their REST calls, the loads that survive realtime changes arriving
// mid-request, the shared clock that drops ended events, and the per-user "seen" watermark.

export const EVENT_RELOAD_LIMIT = 2;
export const EVENT_CLOCK_MAX_DELAY = 60_000;
const EVENT_CLOCK_MIN_DELAY = 1_000;
const EVENT_END_MARGIN = 500;

export interface ServerEventFields {
  name: string;
  description: string;
  startsAt: number;
  endsAt: number;
}

const eventsPath = (serverId: string) => `/api/v1/servers/${encodeURIComponent(serverId)}/events`;
const eventBody = ({ name, description, startsAt, endsAt }: ServerEventFields) =>
  JSON.stringify({ name, description, starts_at: startsAt, ends_at: endsAt });

export async function listServerEvents(serverId: string): Promise<ServerEventView[]> {
  const reply = ListServerEventsResponse.fromJSON(await apiRequest({ method: 'GET', path: eventsPath(serverId) }));
  return reply.events.map(toServerEvent);
}

export async function createServerEvent(serverId: string, fields: ServerEventFields): Promise<ServerEventView> {
  return toServerEvent(ServerEvent.fromJSON(await apiRequest({ method: 'POST', path: eventsPath(serverId), body: eventBody(fields) })));
}

export async function updateServerEvent(serverId: string, eventId: string, fields: ServerEventFields): Promise<ServerEventView> {
  const path = `${eventsPath(serverId)}/${encodeURIComponent(eventId)}`;
  return toServerEvent(ServerEvent.fromJSON(await apiRequest({ method: 'PUT', path, body: eventBody(fields) })));
}

export async function deleteServerEvent(serverId: string, eventId: string): Promise<void> {
  await apiRequest({ method: 'DELETE', path: `${eventsPath(serverId)}/${encodeURIComponent(eventId)}` });
}

// Loads

const loadsInFlight = new Map<string, Promise<void>>();
const loadedServers = new Set<string>();
let resetGeneration = 0;

async function runLoad(serverId: string, attempt: number): Promise<void> {
  const events = () => useServerEventsStore.getState();
  const generation = resetGeneration;
  const version = events().dataVersion[serverId] ?? 0;
  const hadList = Object.hasOwn(events().byServerId, serverId);
  if (!hadList) events().setStatus(serverId, 'loading');
  let list: ServerEventView[];
  try {
    list = await listServerEvents(serverId);
  } catch (error) {
    if (generation !== resetGeneration) return;
    console.error('listServerEvents failed', error);
    if (error instanceof ApiError && error.code === ApiErrorCode.PERMISSION_DENIED) events().setStatus(serverId, 'denied');
    else if (!hadList) events().setStatus(serverId, 'error');
    return;
  }
  if (generation !== resetGeneration) return;
  if ((events().dataVersion[serverId] ?? 0) !== version && attempt < EVENT_RELOAD_LIMIT) return runLoad(serverId, attempt + 1);
  events().replaceAll(serverId, list);
  events().setStatus(serverId, 'ready');
}

/** The server's load in flight, or a new one. */
export function loadServerEvents(serverId: string): Promise<void> {
  const running = loadsInFlight.get(serverId);
  if (running) return running;
  loadedServers.add(serverId);
  const load = runLoad(serverId, 0).finally(() => {
    if (loadsInFlight.get(serverId) === load) loadsInFlight.delete(serverId);
  });
  loadsInFlight.set(serverId, load);
  return load;
}

const statusOf = (serverId: string): ServerEventsStatus => useServerEventsStore.getState().status[serverId] ?? 'idle';

export const serversWithLoadedEvents = (): string[] => [...loadedServers].filter((serverId) => statusOf(serverId) !== 'denied');
export const serversWithDeniedEvents = (): string[] => [...loadedServers].filter((serverId) => statusOf(serverId) === 'denied');

export function resetServerEvents(): void {
  resetGeneration += 1;
  loadsInFlight.clear();
  loadedServers.clear();
  useServerEventsStore.getState().clear();
}

export function useServerEventsStatus(serverId: string | undefined): ServerEventsStatus {
  return useServerEventsStore((state) => (serverId ? (state.status[serverId] ?? 'idle') : 'idle'));
}

// The clock

let clockUsers = 0;
let clockTimer: ReturnType<typeof setTimeout> | null = null;

/** The wait until the next event end (half a second after it), between one second and a minute. */
export function eventClockDelay(now: number, byServerId: Readonly<Record<string, readonly ServerEventView[]>>): number {
  let nextEnd = Infinity;
  for (const events of Object.values(byServerId)) for (const event of events) if (event.endsAt > now && event.endsAt < nextEnd) nextEnd = event.endsAt;
  if (nextEnd === Infinity) return EVENT_CLOCK_MAX_DELAY;
  return Math.min(EVENT_CLOCK_MAX_DELAY, Math.max(EVENT_CLOCK_MIN_DELAY, nextEnd - now + EVENT_END_MARGIN));
}

function scheduleClock(): void {
  if (clockTimer !== null) clearTimeout(clockTimer);
  clockTimer = null;
  if (clockUsers === 0) return;
  clockTimer = setTimeout(() => {
    useClockStore.setState({ now: Date.now() });
    scheduleClock();
  }, eventClockDelay(Date.now(), useServerEventsStore.getState().byServerId));
}

export function useEventClock(): number {
  useEffect(() => {
    clockUsers += 1;
    if (clockUsers === 1) {
      useClockStore.setState({ now: Date.now() });
      scheduleClock();
    }
    return () => {
      clockUsers -= 1;
      if (clockUsers === 0) scheduleClock();
    };
  }, []);
  return useClockStore((state) => state.now);
}

const NO_EVENTS: ServerEventView[] = [];

export function useUpcomingServerEvents(serverId: string | undefined): ServerEventView[] {
  const now = useEventClock();
  const events = useServerEventsStore((state) => (serverId ? state.byServerId[serverId] : undefined));
  return useMemo(() => {
    const upcoming = (events ?? NO_EVENTS).filter((event) => event.endsAt > now);
    return upcoming.length > 0 ? upcoming : NO_EVENTS;
  }, [events, now]);
}

// The seen watermark

let seenUserId: string | null = null;
const watermarkKey = (userId: string, serverId: string) => `vorn.events.seen.${userId}.${serverId}`;

export function setEventsSeenUser(userId: string | null): void {
  if (userId === seenUserId) return;
  seenUserId = userId;
  useServerEventsSeenStore.setState({ byServerId: {} });
}

export function clearEventsSeenCache(): void {
  useServerEventsSeenStore.setState({ byServerId: {} });
}

function cache(serverId: string, ms: number): void {
  useServerEventsSeenStore.setState((state) => ({ byServerId: { ...state.byServerId, [serverId]: ms } }));
}

export function getEventsSeenWatermark(serverId: string): number | undefined {
  const cached = useServerEventsSeenStore.getState().byServerId[serverId];
  if (cached !== undefined) return cached;
  if (seenUserId === null) return undefined;
  try {
    const stored = localStorage.getItem(watermarkKey(seenUserId, serverId));
    const ms = stored === null || stored.trim() === '' ? NaN : Number(stored);
    if (!Number.isFinite(ms)) return undefined;
    cache(serverId, ms);
    return ms;
  } catch {
    return undefined;
  }
}

export function setEventsSeenWatermark(serverId: string, ms: number): void {
  if (seenUserId !== null) {
    try {
      localStorage.setItem(watermarkKey(seenUserId, serverId), String(ms));
    } catch (error) {
      console.warn('failed to persist server events watermark', error);
    }
  }
  cache(serverId, ms);
}

/** A server seen for the first time counts its existing events as seen. */
export function initEventsSeenWatermark(serverId: string): void {
  if (getEventsSeenWatermark(serverId) === undefined) setEventsSeenWatermark(serverId, Date.now());
}

export function markServerEventsSeen(serverId: string): void {
  const events = useServerEventsStore.getState().byServerId[serverId] ?? [];
  const mark = Math.max(Date.now(), ...events.map((event) => event.createdAt));
  const current = getEventsSeenWatermark(serverId);
  if (current === undefined || mark > current) setEventsSeenWatermark(serverId, mark);
}

export function isServerEventUnseen(serverId: string, createdAt: number): boolean {
  const mark = getEventsSeenWatermark(serverId);
  return mark === undefined || createdAt > mark;
}

export function useHasUnseenEvents(serverId: string): boolean {
  // Mounts the clock itself: where no list of events is shown, nothing else would move it.
  const now = useEventClock();
  const cached = useServerEventsSeenStore((state) => state.byServerId[serverId]);
  const events = useServerEventsStore((state) => state.byServerId[serverId]);
  const mark = cached ?? getEventsSeenWatermark(serverId);
  if (mark === undefined || !events) return false;
  return events.some((event) => event.createdAt > mark && event.endsAt > now);
}
