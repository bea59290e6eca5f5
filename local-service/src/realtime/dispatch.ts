import { newUuid } from '../ids';

/** Whose stream an envelope belongs to, with the enumeration name it is written as. */
export const DISPATCH_STREAM_TYPES = {
  channel: 'DISPATCH_STREAM_TYPE_CHANNEL',
  personal: 'DISPATCH_STREAM_TYPE_PERSONAL',
  server: 'DISPATCH_STREAM_TYPE_SERVER',
} as const;

export type DispatchStreamType = keyof typeof DISPATCH_STREAM_TYPES;

/** The payload cases an envelope may carry, by their JSON keys. */
export const DISPATCH_CASES = [
  'message_created',
  'message_updated',
  'message_deleted',
  'personal_state_sync_required',
  'my_join_request_changed',
  'server_channel_inbox_sync_required',
  'server_join_requests_changed',
  'server_member_updated',
  'user_block_created',
  'user_block_deleted',
  'server_state_sync_required',
  'global_voice_session_started',
  'global_voice_session_ended',
  'server_event_created',
  'server_event_updated',
  'server_event_deleted',
  'voice_participant_joined',
  'voice_participant_left',
  'voice_participant_state_changed',
  'server_member_removed',
] as const;

export type DispatchCase = (typeof DISPATCH_CASES)[number];

/** Exactly one payload case: `{ message_created: { message } }`. */
export type DispatchPayload = { [K in DispatchCase]: { [P in K]: Record<string, unknown> } }[DispatchCase];

/** The published JSON: the envelope fields and, beside them, the one payload case. */
export type DispatchEnvelope = {
  event_id: string;
  occurred_at: string;
  stream_type: (typeof DISPATCH_STREAM_TYPES)[DispatchStreamType];
  stream_id: string;
  stream_version: string;
} & DispatchPayload;

/** The payload of a JSON value when it is one known case holding an object; else undefined. */
export function asDispatchPayload(value: unknown): DispatchPayload | undefined {
  if (typeof value !== 'object' || value === null) return undefined;
  const entries = Object.entries(value);
  if (entries.length !== 1) return undefined;
  const [name, payload] = entries[0];
  const known = (DISPATCH_CASES as readonly string[]).includes(name);
  return known && typeof payload === 'object' && payload !== null && !Array.isArray(payload) ? (value as DispatchPayload) : undefined;
}

/** Stream versions: each stream counts its events from 1, one by one unless a test skips one. */
export class DispatchVersions {
  private latest = new Map<string, number>();

  /** Builds the next envelope of the stream. */
  envelope(streamType: DispatchStreamType, streamId: string, payload: DispatchPayload, nowMs: number): DispatchEnvelope {
    const key = `${streamType}:${streamId}`;
    const version = (this.latest.get(key) ?? 0) + 1;
    this.latest.set(key, version);
    return {
      event_id: newUuid(),
      occurred_at: String(nowMs),
      stream_type: DISPATCH_STREAM_TYPES[streamType],
      stream_id: streamId,
      stream_version: String(version),
      ...payload,
    };
  }

  /** The stream's next event comes one version later than it would, as if one were lost. */
  skipNext(streamType: DispatchStreamType, streamId: string): void {
    const key = `${streamType}:${streamId}`;
    this.latest.set(key, (this.latest.get(key) ?? 0) + 1);
  }

  clear(): void {
    this.latest.clear();
  }
}
