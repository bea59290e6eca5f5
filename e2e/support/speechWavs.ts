import { execFileSync } from 'node:child_process';
import { join } from 'node:path';

// What the fake microphones of the voice-gate tests loop: a short phrase with the synthesiser's
// own leading and trailing silence trimmed, so the speech fills its part, then a part without it.

export interface SpeechWav {
  /** A 48 kHz mono WAV. */
  wav: string;
  speechSec: number;
  /** The length of the speech and the part after it together. */
  loopSec: number;
}

function trimmedSpeech(folder: string): string {
  const raw = join(folder, 'raw.wav');
  const speech = join(folder, 'speech.wav');
  execFileSync('espeak-ng', ['-v', 'ru', '-s', '150', '-w', raw, 'Проверка связи раз два три четыре']);
  execFileSync('sox', [raw, '-r', '48000', '-c', '1', '-b', '16', speech, 'silence', '1', '0.01', '1%', 'reverse', 'silence', '1', '0.01', '1%', 'reverse']);
  return speech;
}

const seconds = (wav: string) => Number(execFileSync('soxi', ['-D', wav]).toString());

function described(speech: string, wav: string): SpeechWav {
  return { wav, speechSec: seconds(speech), loopSec: seconds(wav) };
}

/** The phrase, then `silenceSec` of silence. */
export function speechThenSilence(folder: string, silenceSec: number): SpeechWav {
  const speech = trimmedSpeech(folder);
  const wav = join(folder, 'speech-silence.wav');
  execFileSync('sox', [speech, wav, 'pad', '0', String(silenceSec)]);
  return described(speech, wav);
}

/**
 * The phrase, then `noiseSec` of pink noise: whatever holds the noise back is a gate, not the
 * microphone being quiet.
 */
export function speechThenNoise(folder: string, noiseSec: number): SpeechWav {
  const speech = trimmedSpeech(folder);
  const noise = join(folder, 'noise.wav');
  const wav = join(folder, 'speech-noise.wav');
  execFileSync('sox', ['-n', '-r', '48000', '-c', '1', '-b', '16', noise, 'synth', String(noiseSec), 'pinknoise', 'vol', '0.3']);
  execFileSync('sox', [speech, noise, wav]);
  return described(speech, wav);
}
