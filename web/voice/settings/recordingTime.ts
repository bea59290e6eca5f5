/** Seconds as the recording test shows them: minutes, ":" and two-digit seconds. */
export function formatRecordingTime(seconds: number): string {
  const whole = Math.max(0, Math.floor(Number.isFinite(seconds) ? seconds : 0));
  return `${Math.floor(whole / 60)}:${String(whole % 60).padStart(2, '0')}`;
}

/** How many waveform bars have been played: floor(position / duration x bars). */
export function playedBars(position: number, duration: number, bars: number): number {
  if (!(duration > 0)) return 0;
  return Math.min(bars, Math.floor((position / duration) * bars));
}
