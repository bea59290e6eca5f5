import { decimalToBigInt } from '../data';

/** A rendered message: its id and where its box lies, in the same coordinates as the view. */
export interface RenderedMessage {
  id: string;
  top: number;
  bottom: number;
}

/**
 * The newest message the reader has seen whole: of those whose box lies within the visible
 * band of the feed, the one with the greatest id; pending ("local:") messages are passed over.
 */
export function lastSeenPostId(view: { top: number; bottom: number }, rendered: readonly RenderedMessage[]): string | null {
  let seen: { id: string; value: bigint } | null = null;
  for (const message of rendered) {
    if (message.bottom > view.bottom + 1 || message.top < view.top - 1 || message.bottom <= message.top) continue;
    const value = decimalToBigInt(message.id);
    if (value !== null && (seen === null || value > seen.value)) seen = { id: message.id, value };
  }
  return seen?.id ?? null;
}
