import { provideRealtimeNeighbours } from '../data/realtime/realtimeNeighbours';
import { getAttachmentDownloadUrl } from './attachmentApi';

export const ATTACHMENT_CACHE_MAX_ENTRIES = 120;
export const ATTACHMENT_CACHE_MAX_BYTES = 150 * 1024 * 1024;

interface CacheEntry {
  url: string;
  bytes: number;
}

// A Map keeps insertion order: re-inserting an entry makes it the most recently used.
const entries = new Map<string, CacheEntry>();
const inFlight = new Map<string, Promise<string>>();
let totalBytes = 0;
// Raised by every clearing; a download begun under an older value keeps its bytes out of the cache.
let generation = 0;

function evict(): void {
  for (const [id, entry] of entries) {
    if (entries.size <= ATTACHMENT_CACHE_MAX_ENTRIES && totalBytes <= ATTACHMENT_CACHE_MAX_BYTES) return;
    entries.delete(id);
    totalBytes -= entry.bytes;
    URL.revokeObjectURL(entry.url);
  }
}

/** The cached object address of the attachment, marked as most recently used. */
export function getCachedAttachmentUrl(attachmentId: string): string | undefined {
  const entry = entries.get(attachmentId);
  if (!entry) return undefined;
  entries.delete(attachmentId);
  entries.set(attachmentId, entry);
  return entry.url;
}

async function download(channelId: string, messageId: string, attachmentId: string, startedIn: number): Promise<string> {
  const { url } = await getAttachmentDownloadUrl(channelId, messageId, attachmentId);
  const response = await fetch(url);
  if (!response.ok) throw new Error(`attachment download failed: ${response.status}`);
  const blob = await response.blob();
  const objectUrl = URL.createObjectURL(blob);
  // Signed out meanwhile: hand the address to the caller that asked, but keep nothing.
  if (startedIn !== generation) return objectUrl;
  entries.set(attachmentId, { url: objectUrl, bytes: blob.size });
  totalBytes += blob.size;
  evict();
  return objectUrl;
}

/** The object address of an attachment's bytes; views of one picture share one download. */
export function loadAttachmentUrl(channelId: string, messageId: string, attachmentId: string): Promise<string> {
  const cached = getCachedAttachmentUrl(attachmentId);
  if (cached) return Promise.resolve(cached);
  const pending = inFlight.get(attachmentId);
  if (pending) return pending;
  const startedIn = generation;
  const started = download(channelId, messageId, attachmentId, startedIn).finally(() => {
    if (inFlight.get(attachmentId) === started) inFlight.delete(attachmentId);
  });
  inFlight.set(attachmentId, started);
  return started;
}

export function clearAttachmentCache(): void {
  generation += 1;
  for (const entry of entries.values()) URL.revokeObjectURL(entry.url);
  entries.clear();
  inFlight.clear();
  totalBytes = 0;
}

provideRealtimeNeighbours({ clearAttachmentCache });
