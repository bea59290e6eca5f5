// The group-voice key's microphone: while it is held, the call's microphone pipeline feeds the
// group-voice room with the same processed, gated sound as the main room. Without a pipeline
// (the microphone switched off, no call) nothing is sent.
type GroupSender = (talking: boolean) => Promise<void>;

let talking = false;
let sender: GroupSender | null = null;

/** The pipeline of the call registers here while it is attached. */
export function setGroupMicrophoneSender(next: GroupSender | null): void {
  sender = next;
}

export const groupTalking = (): boolean => talking;

export function setGroupMicrophone(enabled: boolean): Promise<void> {
  talking = enabled;
  return sender?.(enabled) ?? Promise.resolve();
}
