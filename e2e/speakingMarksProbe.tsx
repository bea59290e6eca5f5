// What the speaking-marks e2e test loads into the page: call participant rows placed in the
// app's own page (inside its root layer, as the channel list holds them), whose speaking flag
// the test switches.
import { createRoot, type Root } from 'react-dom/client';
import { flushSync } from 'react-dom';
import { VoiceParticipantRow } from '../web/voice/VoiceParticipantRow';

const PEOPLE = ['Alice', 'Bob', 'Carol', 'Dave'].map((name, i) => ({ id: String(100 + i), username: name }));
let root: Root | null = null;
let host: HTMLUListElement | null = null;

function draw(speaking: number): void {
  flushSync(() => root!.render(PEOPLE.map((user, i) => <VoiceParticipantRow key={user.id} user={user} isSpeaking={i === speaking} />)));
}

export function mount(): void {
  // A focused field's blinking caret would paint the page by itself.
  (document.activeElement as HTMLElement | null)?.blur();
  host = document.createElement('ul');
  host.style.cssText = 'width: 240px; margin: 0; padding: 0; list-style: none';
  document.querySelector('#root > *')!.prepend(host);
  root = createRoot(host);
  draw(-1);
}

/** Who speaks now (-1 for nobody). */
export const speak = (index: number): void => draw(index);

/** The page box of one row's name, in CSS pixels. */
export function nameBox(index: number): { width: number; height: number } {
  const box = host!.querySelectorAll('.VoiceParticipantRow-name')[index].getBoundingClientRect();
  return { width: box.width, height: box.height };
}

/** Resolves after two frames: what a change made has been painted. */
export const painted = (): Promise<void> => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(() => done())));
