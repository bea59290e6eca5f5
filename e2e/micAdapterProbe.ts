// What the microphone-adapter e2e test loads into the page: two voice SDK sessions in one room.
// Alice's microphone is published by the room adapter (the app's own pipeline); Bob only listens
// and measures the energy of what arrives from her. In the group-voice room Alice talks through
// the app's group room and hotkeys, and a second session of Bob's listens.
import { Room, RoomEvent, Track } from 'livekit-client';
import { useUserSettingsStore } from '../web/platform/settings/useUserSettingsStore';
import type { LivekitSettings } from '../web/platform/settings/userSettingsSchema';
import { getGroupVoiceRoom } from '../web/voice/groupVoiceRoom';
import { setGroupMicrophone } from '../web/voice/microphone/groupMicrophone';
import { LiveKitAudioAdapter } from '../web/voice/microphone/LiveKitAudioAdapter';
import { setPrimaryMicGate } from '../web/voice/microphone/primaryMicGate';
import { createVoiceHotkeys } from '../web/voice/voiceHotkeys';

let alice: Room | null = null;
let bob: Room | null = null;
let bobInGroup: Room | null = null;
const adapter = new LiveKitAudioAdapter();

function listener(): Room {
  const room = new Room();
  room.on(RoomEvent.TrackSubscribed, (track) => {
    if (track.kind === Track.Kind.Audio) document.body.append(track.attach());
  });
  return room;
}

export function configure(change: Partial<LivekitSettings>): void {
  useUserSettingsStore.setState((state) => {
    Object.assign(state.settings.livekit, change);
  });
}

/** Bob joins and plays what he receives; Alice joins and the adapter publishes her microphone. */
export async function join(url: string, aliceToken: string, bobToken: string): Promise<void> {
  bob = listener();
  await bob.connect(url, bobToken);
  alice = new Room();
  await alice.connect(url, aliceToken);
  adapter.attach(alice);
  await adapter.whenMicSettled();
}

export const settled = (): Promise<void> => adapter.whenMicSettled();

/** Alice joins the group-voice room with the app's own group room and hotkeys; Bob listens there too. */
export async function joinGroup(url: string, aliceToken: string, bobToken: string, groupKey: string): Promise<void> {
  bobInGroup = listener();
  await bobInGroup.connect(url, bobToken);
  await getGroupVoiceRoom().connect(url, aliceToken);
  const hotkeys = createVoiceHotkeys({ startSession: async () => undefined, stopSession: async () => undefined, setPrimaryMicGate, setGroupMicrophone });
  const world = { inVoice: true, globalKey: '', groupKey, canUseGlobalVoice: false, canUseGroupVoice: true, groupRoomConnected: true };
  window.addEventListener('keydown', (event) =>
    hotkeys.keyDown({ code: event.code, repeat: event.repeat, editableTarget: false, preventDefault: () => event.preventDefault() }, world),
  );
  window.addEventListener('keyup', (event) => hotkeys.keyUp(event.code, world));
}

function publication(room: Room | null): { graphOutput: boolean; muted: boolean } | null {
  const track = room?.localParticipant.getTrackPublication(Track.Source.Microphone)?.track;
  if (!track) return null;
  return { graphOutput: track.mediaStreamTrack.label === 'MediaStreamAudioDestinationNode', muted: track.isMuted };
}

/** What Alice publishes: whether it is the graph's output rather than a capture, and whether it is muted. */
export const published = () => publication(alice);

/** What Alice publishes in the group-voice room. */
export const publishedInGroup = () => publication(getGroupVoiceRoom());

/** The audio energy Bob has received from Alice so far, over all her audio tracks (it grows only with sound). */
export const energyAtBob = (): Promise<number> => energyAt(bob);

/** The same in the group-voice room. */
export const energyInGroup = (): Promise<number> => energyAt(bobInGroup);

async function energyAt(room: Room | null): Promise<number> {
  let energy = 0;
  for (const remote of room?.remoteParticipants.values() ?? []) {
    for (const publication of remote.audioTrackPublications.values()) {
      const report = await publication.track?.getRTCStatsReport();
      report?.forEach((stat) => {
        if (stat.type === 'inbound-rtp' && stat.kind === 'audio') energy += stat.totalAudioEnergy ?? 0;
      });
    }
  }
  return energy;
}

/** Energy gained at Bob (in the call, or in the group room) in each of `windows` spans of `ms`. */
export async function energyWindows(windows: number, ms: number, room: 'call' | 'group' = 'call'): Promise<number[]> {
  const energy = room === 'call' ? energyAtBob : energyInGroup;
  const gains: number[] = [];
  let last = await energy();
  for (let i = 0; i < windows; i += 1) {
    await new Promise((done) => setTimeout(done, ms));
    const now = await energy();
    gains.push(now - last);
    last = now;
  }
  return gains;
}

export async function leave(): Promise<void> {
  adapter.detach();
  await alice?.disconnect();
  await bob?.disconnect();
  await getGroupVoiceRoom().disconnect();
  await bobInGroup?.disconnect();
}
