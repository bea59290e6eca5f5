// What the microphone-adapter e2e test loads into the page: two voice SDK sessions in one room.
// Alice's microphone is published by the room adapter (the app's own pipeline); Bob only listens
// and measures the energy of what arrives from her.
import { Room, RoomEvent, Track } from 'livekit-client';
import { useUserSettingsStore } from '../web/platform/settings/useUserSettingsStore';
import type { LivekitSettings } from '../web/platform/settings/userSettingsSchema';
import { LiveKitAudioAdapter } from '../web/voice/microphone/LiveKitAudioAdapter';

let alice: Room | null = null;
let bob: Room | null = null;
const adapter = new LiveKitAudioAdapter();

export function configure(change: Partial<LivekitSettings>): void {
  useUserSettingsStore.setState((state) => {
    Object.assign(state.settings.livekit, change);
  });
}

/** Bob joins and plays what he receives; Alice joins and the adapter publishes her microphone. */
export async function join(url: string, aliceToken: string, bobToken: string): Promise<void> {
  bob = new Room();
  bob.on(RoomEvent.TrackSubscribed, (track) => {
    if (track.kind === Track.Kind.Audio) document.body.append(track.attach());
  });
  await bob.connect(url, bobToken);
  alice = new Room();
  await alice.connect(url, aliceToken);
  adapter.attach(alice);
  await adapter.whenMicSettled();
}

export const settled = (): Promise<void> => adapter.whenMicSettled();

/** What Alice publishes: whether it is the graph's output rather than a capture, and whether it is muted. */
export function published(): { graphOutput: boolean; muted: boolean } | null {
  const track = alice?.localParticipant.getTrackPublication(Track.Source.Microphone)?.track;
  if (!track) return null;
  return { graphOutput: track.mediaStreamTrack.label === 'MediaStreamAudioDestinationNode', muted: track.isMuted };
}

/** The audio energy Bob has received from Alice so far, over all her audio tracks (it grows only with sound). */
export async function energyAtBob(): Promise<number> {
  let energy = 0;
  for (const remote of bob?.remoteParticipants.values() ?? []) {
    for (const publication of remote.audioTrackPublications.values()) {
      const report = await publication.track?.getRTCStatsReport();
      report?.forEach((stat) => {
        if (stat.type === 'inbound-rtp' && stat.kind === 'audio') energy += stat.totalAudioEnergy ?? 0;
      });
    }
  }
  return energy;
}

/** Energy gained at Bob in each of `windows` spans of `ms`. */
export async function energyWindows(windows: number, ms: number): Promise<number[]> {
  const gains: number[] = [];
  let last = await energyAtBob();
  for (let i = 0; i < windows; i += 1) {
    await new Promise((done) => setTimeout(done, ms));
    const now = await energyAtBob();
    gains.push(now - last);
    last = now;
  }
  return gains;
}

export async function leave(): Promise<void> {
  adapter.detach();
  await alice?.disconnect();
  await bob?.disconnect();
}
