// The member tag: a short label a member carries on a server.

export const MEMBER_TAG_MAX_LENGTH = 32;

/** The text to save: trimmed and cut to the limit; undefined when it equals what is shown (nothing to send). */
export function tagToSave(edited: string, shown: string): string | undefined {
  const next = edited.trim().slice(0, MEMBER_TAG_MAX_LENGTH);
  return next === shown ? undefined : next;
}
