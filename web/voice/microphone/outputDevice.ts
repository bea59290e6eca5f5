// The chosen output device: where the engine lets an audio element pick its output
// (it has a sink id), sounds and recordings play there.

export const outputSelectionSupported = (): boolean => typeof HTMLMediaElement !== 'undefined' && 'setSinkId' in HTMLMediaElement.prototype;

/** Plays an audio element, routed to the output device first where possible; a routing failure is ignored. */
export async function playOnOutput(audio: HTMLAudioElement, outputDeviceId: string): Promise<void> {
  if (outputDeviceId && outputDeviceId !== 'default' && outputSelectionSupported()) {
    await audio.setSinkId(outputDeviceId).catch(() => undefined);
  }
  await audio.play();
}
