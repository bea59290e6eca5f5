// Speech starts and ends from the detector's per-frame probabilities: speech starts with the
// first frame at or above the positive threshold and ends once enough frames below the
// negative threshold follow the last speech frame; frames between the two thresholds neither
// keep nor end it.
import { VAD_REDEMPTION_MS } from './vadGate';

export interface SpeechThresholds {
  positiveSpeechThreshold: number;
  negativeSpeechThreshold: number;
}

export class SpeechTracker {
  private speaking = false;
  /** Quiet frames since the last speech frame. */
  private quietFrames = 0;
  private readonly redemptionFrames: number;

  constructor(
    private thresholds: SpeechThresholds,
    frameMs: number,
  ) {
    this.redemptionFrames = Math.floor(VAD_REDEMPTION_MS / frameMs);
  }

  setThresholds(thresholds: SpeechThresholds): void {
    this.thresholds = thresholds;
  }

  /** Takes one frame's probability; answers true when speech starts, false when it ends, null otherwise. */
  next(probability: number): boolean | null {
    const { positiveSpeechThreshold, negativeSpeechThreshold } = this.thresholds;
    let change: boolean | null = null;
    if (probability >= positiveSpeechThreshold) {
      this.quietFrames = 0;
      if (!this.speaking) {
        this.speaking = true;
        change = true;
      }
    }
    if (probability < negativeSpeechThreshold && this.speaking && ++this.quietFrames >= this.redemptionFrames) {
      this.quietFrames = 0;
      this.speaking = false;
      change = false;
    }
    return change;
  }
}
