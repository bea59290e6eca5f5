// Push-to-talk: the microphone sends while the chosen key (matched by `code`, wherever the
// focus is) is held; auto-repeats change nothing and losing the window's focus mutes at once.

export function listenPushToTalk(target: Window, code: string, setTalking: (talking: boolean) => void): () => void {
  const down = (event: KeyboardEvent) => {
    if (event.code === code && !event.repeat) setTalking(true);
  };
  const up = (event: KeyboardEvent) => {
    if (event.code === code) setTalking(false);
  };
  const blur = () => setTalking(false);
  target.addEventListener('keydown', down, true);
  target.addEventListener('keyup', up, true);
  target.addEventListener('blur', blur);
  setTalking(false);
  return () => {
    target.removeEventListener('keydown', down, true);
    target.removeEventListener('keyup', up, true);
    target.removeEventListener('blur', blur);
  };
}

/** Whether push-to-talk owns the microphone gain: the mode with a key chosen. */
export const pushToTalkActive = (mode: string, key: string): boolean => mode === 'push-to-talk' && key !== '';
