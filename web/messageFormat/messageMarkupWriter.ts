import { normalizeEditorText } from './editorText';
import { escapeMarkup } from './markupEscaping';
import { splitTextLinks } from './textLinks';

const ADDRESS_BREAKING_CHARACTER = /[\s()]/g;

/** Whitespace and parentheses would end the address early when read back, so they travel percent-encoded. */
function encodeLinkAddress(href: string): string {
  return href.replace(ADDRESS_BREAKING_CHARACTER, (character) =>
    character === '(' ? '%28' : character === ')' ? '%29' : encodeURIComponent(character),
  );
}

/** An explicit link token: the shown text escaped, the address made safe to read back. */
export function linkMarkup(shownText: string, href: string): string {
  return `[${escapeMarkup(shownText)}](${encodeLinkAddress(href)})`;
}

/** Writes plain text as message content, every detected address as an explicit link. */
export function textToMessageMarkup(text: string): string {
  return splitTextLinks(normalizeEditorText(text))
    .map((piece) => (piece.href === undefined ? escapeMarkup(piece.value) : linkMarkup(piece.value, piece.href)))
    .join('');
}
