import { ApiError } from '../data/api/apiErrors';
import { putVoiceState, type VoiceFlags } from './voiceApi';

// Keeping others informed of one's microphone and speaker switches: the local participant's
// attributes in the room, and the service's voice state, retried through short outages.

export const VOICE_STATE_RETRY_DELAYS = [500, 1_500, 4_000] as const;

export interface VoiceStateAttributes extends Record<string, string> {
  self_mute: string;
  self_deaf: string;
}

export const voiceStateAttributes = ({ selfMute, selfDeaf }: VoiceFlags): VoiceStateAttributes => ({
  self_mute: selfMute ? '1' : '',
  self_deaf: selfDeaf ? '1' : '',
});

/** A 503 or anything that is not an answer of the API (transport, bridge) may pass. */
export const isTransientVoiceError = (error: unknown): boolean => !(error instanceof ApiError) || error.status === 503;

/** The part of a room a publication writes to. */
export interface VoiceStateRoom {
  localParticipant: { setAttributes(attributes: Record<string, string>): Promise<void> };
}

export interface VoiceStateDeps {
  putVoiceState: typeof putVoiceState;
  sleep: (ms: number) => Promise<void>;
}

const defaultDeps: VoiceStateDeps = { putVoiceState, sleep: (ms) => new Promise((resolve) => setTimeout(resolve, ms)) };

/** Writes the flags and reports them, retrying transient failures until superseded. */
export async function publishVoiceState(
  room: VoiceStateRoom,
  channelId: string,
  state: VoiceFlags,
  superseded: () => boolean,
  deps: VoiceStateDeps = defaultDeps,
): Promise<void> {
  for (let attempt = 0; ; attempt += 1) {
    if (superseded()) return;
    try {
      await room.localParticipant.setAttributes(voiceStateAttributes(state));
      await deps.putVoiceState(channelId, state.selfMute, state.selfDeaf);
      return;
    } catch (error) {
      if (superseded()) return;
      if (!isTransientVoiceError(error) || attempt === VOICE_STATE_RETRY_DELAYS.length) {
        console.error('failed to publish voice state', error);
        return;
      }
      await deps.sleep(VOICE_STATE_RETRY_DELAYS[attempt]);
    }
  }
}

// One queue per room: the writes and requests of a room never overlap, so the last one sent is the latest state.
const queues = new WeakMap<object, Promise<void>>();

export function enqueueForRoom(room: object, task: () => Promise<void>): Promise<void> {
  const run = (queues.get(room) ?? Promise.resolve()).then(task, task);
  queues.set(room, run.catch(() => undefined));
  return run;
}
