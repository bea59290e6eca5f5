import { SOUND_URLS } from '../assets/sounds';

export const SOUND_INTERVAL_MS = 500;

/** One notifier's message sound: played at most once per 500 ms. */
export class NotificationSound {
  private audio: HTMLAudioElement | null = null;
  private lastPlayedAt = Number.NEGATIVE_INFINITY;

  constructor(private readonly logPrefix: string) {}

  play(now = Date.now()): void {
    if (now - this.lastPlayedAt < SOUND_INTERVAL_MS) return;
    this.lastPlayedAt = now;
    if (!this.audio) {
      this.audio = new Audio(SOUND_URLS.message);
      this.audio.volume = 1;
    }
    this.audio.currentTime = 0;
    Promise.resolve(this.audio.play()).catch((error: unknown) => console.warn(`[${this.logPrefix}] audio.play() rejected`, error));
  }

  forgetLastPlay(): void {
    this.lastPlayedAt = Number.NEGATIVE_INFINITY;
  }
}
