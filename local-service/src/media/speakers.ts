/** A speaker entry as the signalling sends it. */
export interface SpeakerLevel {
  sid: string;
  /** 0 (silence) to 1 (full scale), linear. */
  level: number;
  active: boolean;
}

// RFC 6464 levels are -dBov, 0 (loudest) to 127 (silence). A packet at or above -50 dBov counts as
// voiced, and a participant speaks while at least a fifth of a window's packets are voiced.
const VOICED_DBOV = 50;
const VOICED_SHARE = 0.2;
// A level change smaller than this is not worth a message.
const LEVEL_STEP = 0.1;

const linear = (dbov: number): number => 10 ** (-dbov / 20);

/** Collects the audio levels of each participant's packets over one observation window. */
export class LevelWindow {
  private readonly samples = new Map<string, number[]>();

  add(sid: string, dbov: number): void {
    const list = this.samples.get(sid);
    if (list) list.push(dbov);
    else this.samples.set(sid, [dbov]);
  }

  /** The participants who spoke in the window, with their mean voiced level; then a new window. */
  take(): Map<string, number> {
    const speaking = new Map<string, number>();
    for (const [sid, levels] of this.samples) {
      const voiced = levels.filter((dbov) => dbov <= VOICED_DBOV);
      if (voiced.length > 0 && voiced.length >= levels.length * VOICED_SHARE) {
        speaking.set(sid, voiced.reduce((sum, dbov) => sum + linear(dbov), 0) / voiced.length);
      }
    }
    this.samples.clear();
    return speaking;
  }
}

/**
 * What changed between two sets of speakers: those who started (or whose level moved by a step),
 * and `active: false` for those who stopped or are gone. Empty when nothing changed.
 */
export function speakerDeltas(before: ReadonlyMap<string, number>, after: ReadonlyMap<string, number>): SpeakerLevel[] {
  const deltas: SpeakerLevel[] = [];
  for (const [sid, level] of after) {
    const previous = before.get(sid);
    if (previous === undefined || Math.abs(previous - level) >= LEVEL_STEP) deltas.push({ sid, level, active: true });
  }
  for (const sid of before.keys()) {
    if (!after.has(sid)) deltas.push({ sid, level: 0, active: false });
  }
  return deltas;
}
