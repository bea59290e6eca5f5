/** Display length of a link label, in UTF-16 code units. */
export const MAX_LINK_TEXT_LENGTH = 48;

function splitsSurrogatePair(text: string, index: number): boolean {
  const before = text.charCodeAt(index - 1);
  const after = text.charCodeAt(index);
  return before >= 0xd800 && before <= 0xdbff && after >= 0xdc00 && after <= 0xdfff;
}

/** Shortens a long label to its first `maxLength - 1` code units and "…", never splitting a surrogate pair. */
export function shortenLinkLabel(label: string, maxLength = MAX_LINK_TEXT_LENGTH): string {
  if (label.length <= maxLength) return label;
  let end = maxLength - 1;
  if (splitsSurrogatePair(label, end)) end -= 1;
  return `${label.slice(0, end)}…`;
}
