const HOST_LABEL = '[a-z0-9](?:[a-z0-9-]{0,61}[a-z0-9])?';

/** Two or more dot-joined labels; digits-only labels count, so "1.5" and "notes.txt" are host names. */
export const HOST_NAME_PATTERN = `${HOST_LABEL}(?:\\.${HOST_LABEL})+`;

const URL_SCHEME = /^(?:https?:\/\/|mailto:)/i;
const TRAILING_URL_PUNCTUATION = /[),.!?:;]+$/;
const BARE_DOMAIN = new RegExp(`^${HOST_NAME_PATTERN}(?:/\\S*)?$`, 'i');
const WWW_PREFIX = /^www\./i;

export function hasUrlScheme(text: string): boolean {
  return URL_SCHEME.test(text);
}

export function trimUrlPunctuation(text: string): string {
  return text.replace(TRAILING_URL_PUNCTUATION, '');
}

export function isBareDomain(text: string): boolean {
  return BARE_DOMAIN.test(text);
}

/**
 * The address a link text points to: kept as written when it has an allowed scheme,
 * "https://" in front of a "www." or bare host name, and null for anything else
 * (other schemes, "javascript:" included, never become addresses).
 */
export function normalizeLinkHref(linkText: string): string | null {
  const text = trimUrlPunctuation(linkText.trim());
  if (text === '') return null;
  if (hasUrlScheme(text)) return text;
  if (WWW_PREFIX.test(text) || isBareDomain(text)) return `https://${text}`;
  return null;
}
