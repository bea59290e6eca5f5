import { HOST_NAME_PATTERN, normalizeLinkHref, trimUrlPunctuation } from './linkAddress';

/** A piece of plain text; a link piece carries the address it points to in `href`. */
export interface TextLinkPiece {
  value: string;
  href?: string;
}

// Form (a) is listed first so that it wins where both could start.
const LINK_CANDIDATE = new RegExp(
  `\\b(?:(?:https?://|www\\.)[^\\s<>()]+|${HOST_NAME_PATTERN}(?:/[^\\s<>()]*)?)`,
  'gi',
);

/** Splits plain text into text and automatically detected link pieces; no piece is empty. */
export function splitTextLinks(text: string): TextLinkPiece[] {
  const pieces: TextLinkPiece[] = [];
  let textStart = 0;
  for (const candidate of text.matchAll(LINK_CANDIDATE)) {
    const href = normalizeLinkHref(candidate[0]);
    if (href === null) continue;
    const start = candidate.index;
    if (start > textStart) pieces.push({ value: text.slice(textStart, start) });
    const shown = trimUrlPunctuation(candidate[0]);
    pieces.push({ value: shown, href });
    textStart = start + shown.length;
  }
  if (textStart < text.length) pieces.push({ value: text.slice(textStart) });
  return pieces;
}
