import type { Locator, Page } from 'playwright-core';

// What a call sounds like from inside the real page: the peer connections the voice SDK opens
// (tapped before it opens them) and the level of a remote person's audio element.

/** Records every peer connection the page opens from now on. */
export async function tapPeerConnections(page: Page): Promise<void> {
  await page.evaluate(() => {
    const w = window as any;
    if (w.__vornPeerConnections) return;
    w.__vornPeerConnections = [];
    const Native = window.RTCPeerConnection;
    window.RTCPeerConnection = class extends Native {
      constructor(...args: ConstructorParameters<typeof RTCPeerConnection>) {
        super(...args);
        w.__vornPeerConnections.push(this);
      }
    } as typeof RTCPeerConnection;
  });
}

/** Audio bytes received over all tapped connections so far. */
export function inboundAudioBytes(page: Page): Promise<number> {
  return page.evaluate(async () => {
    let bytes = 0;
    for (const pc of (window as any).__vornPeerConnections as RTCPeerConnection[]) {
      if (pc.connectionState === 'closed') continue;
      (await pc.getStats()).forEach((report: any) => {
        if (report.type === 'inbound-rtp' && report.kind === 'audio') bytes += report.bytesReceived ?? 0;
      });
    }
    return bytes;
  });
}

/** The loudest RMS of the person's audio element over a short window; 0 without one. */
export function remoteAudioLevel(page: Page, identity: string, windowMs = 600): Promise<number> {
  return page.evaluate(
    async ({ identity, windowMs }) => {
      const element = document.querySelector<HTMLAudioElement>(`[data-voice-audio] audio[data-identity="${identity}"]`);
      const stream = element?.srcObject;
      if (!(stream instanceof MediaStream)) return 0;
      const context = new AudioContext();
      const analyser = context.createAnalyser();
      analyser.fftSize = 2048;
      context.createMediaStreamSource(stream).connect(analyser);
      const samples = new Float32Array(analyser.fftSize);
      let loudest = 0;
      const until = performance.now() + windowMs;
      while (performance.now() < until) {
        await new Promise((resolve) => setTimeout(resolve, 50));
        analyser.getFloatTimeDomainData(samples);
        const rms = Math.sqrt(samples.reduce((sum, s) => sum + s * s, 0) / samples.length);
        loudest = Math.max(loudest, rms);
      }
      await context.close();
      return loudest;
    },
    { identity, windowMs },
  );
}

/** The call button of a channel's or room's row in the channel list (in either language), shown by hovering the row. */
export async function callButtonOf(page: Page, placeName: string): Promise<Locator> {
  const line = page.locator('.ChannelListItem-line', { has: page.getByRole('link', { name: placeName, exact: true }) });
  await line.hover();
  return line.getByRole('button', { name: /^(Войти в звонок|Выйти из звонка|Join call|Leave call)$/ });
}

/** Records the sources of the audio elements that start playing from now on. */
export async function tapSoundPlays(page: Page): Promise<void> {
  await page.evaluate(() => {
    const w = window as any;
    if (w.__vornPlayed) return;
    w.__vornPlayed = [];
    const play = HTMLMediaElement.prototype.play;
    HTMLMediaElement.prototype.play = function (this: HTMLMediaElement) {
      const started = play.call(this);
      void started.then(() => w.__vornPlayed.push(this.currentSrc || this.src)).catch(() => undefined);
      return started;
    };
  });
}

export const playedSounds = (page: Page): Promise<string[]> => page.evaluate(() => (window as any).__vornPlayed as string[]);
