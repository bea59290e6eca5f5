import { normalizeEditorText } from './editorText';
import { hasUrlScheme } from './linkAddress';
import { unescapeMarkup } from './markupEscaping';
import { EVERYONE_MENTION } from './mentionConstants';
import { splitTextLinks } from './textLinks';

export type MessageSegment =
  | { type: 'text'; value: string }
  | { type: 'link'; label: string; href: string }
  | { type: 'mention'; userId: string }
  | { type: 'mention-everyone' };

export interface ParseMessageContentOptions {
  /** The message's `mention_everyone` flag: only then is "@everyone" a mention. */
  mentionEveryone: boolean;
}

// Tried in this order at each position: escape pair, explicit link, user mention.
// A link label runs to the first unescaped "]", so an escaped "]" may stand inside it.
const CONTENT_TOKEN = /\\[\s\S]|\[((?:\\[\s\S]|[^\]\\])+)\]\(([^)\s]+)\)|<@(\d+)>/g;

function textSegments(text: string, mentionEveryone: boolean): MessageSegment[] {
  if (!mentionEveryone) return [{ type: 'text', value: text }];
  const segments: MessageSegment[] = [];
  text.split(EVERYONE_MENTION).forEach((part, index) => {
    if (index > 0) segments.push({ type: 'mention-everyone' });
    if (part !== '') segments.push({ type: 'text', value: part });
  });
  return segments;
}

/** Reads message content into display segments; any string parses. */
export function parseMessageContent(content: string, options: ParseMessageContentOptions): MessageSegment[] {
  const text = normalizeEditorText(content);
  const segments: MessageSegment[] = [];
  let pending = '';
  const flush = () => {
    if (pending === '') return;
    for (const piece of splitTextLinks(unescapeMarkup(pending))) {
      if (piece.href === undefined) segments.push(...textSegments(piece.value, options.mentionEveryone));
      else segments.push({ type: 'link', label: piece.value, href: piece.href });
    }
    pending = '';
  };

  let textStart = 0;
  for (const token of text.matchAll(CONTENT_TOKEN)) {
    pending += text.slice(textStart, token.index);
    textStart = token.index + token[0].length;
    const [raw, label, address, userId] = token;
    if (userId !== undefined) {
      flush();
      segments.push({ type: 'mention', userId });
    } else if (address !== undefined && hasUrlScheme(address)) {
      flush();
      segments.push({ type: 'link', label: unescapeMarkup(label), href: address });
    } else {
      // Escape pairs stay raw until the flush, so the escaped character starts no token.
      pending += raw;
    }
  }
  pending += text.slice(textStart);
  flush();
  return segments;
}
