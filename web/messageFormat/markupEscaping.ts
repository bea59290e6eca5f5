const MARKUP_CHARACTER = /[\\[\]()]|<@/g;
const ESCAPED_MARKUP_CHARACTER = /\\([\\[\]()]|<@)/g;

/** Puts a backslash in front of every character (and "<@") that could start or end a content token. */
export function escapeMarkup(text: string): string {
  return text.replace(MARKUP_CHARACTER, (markup) => `\\${markup}`);
}

/** Removes the backslashes that `escapeMarkup` adds; any other backslash stays. */
export function unescapeMarkup(text: string): string {
  return text.replace(ESCAPED_MARKUP_CHARACTER, '$1');
}
