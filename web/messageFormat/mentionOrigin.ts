function makeOriginToken(): string {
  if (typeof crypto !== 'undefined' && typeof crypto.randomUUID === 'function') return crypto.randomUUID();
  return `${Date.now().toString(36)}-${Math.random().toString(36).slice(2)}`;
}

/** Marks the mention chips this page load made; chips from other windows or earlier loads lack it. */
export const MENTION_ORIGIN_TOKEN = makeOriginToken();

export function isOwnMentionElement(element: Element): boolean {
  return element.getAttribute('data-mention-origin') === MENTION_ORIGIN_TOKEN;
}
