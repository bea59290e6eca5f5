import { normalizeEditorText } from './editorText';
import { escapeHtml } from './htmlEscaping';
import { EVERYONE_MENTION } from './mentionConstants';
import { MENTION_ORIGIN_TOKEN } from './mentionOrigin';

const ORIGIN_ATTRIBUTES = `data-mention-origin="${escapeHtml(MENTION_ORIGIN_TOKEN)}" contenteditable="false"`;

/** The editor chip of a user mention. */
export function mentionHtml(userId: string, name: string): string {
  return `<span data-mention-id="${escapeHtml(userId)}" ${ORIGIN_ATTRIBUTES}>@${escapeHtml(name)}</span>`;
}

/** The editor chip of the mention of everyone. */
export function everyoneMentionHtml(): string {
  return `<span data-mention-everyone="true" ${ORIGIN_ATTRIBUTES}>${EVERYONE_MENTION}</span>`;
}

/** The name a chip shows, without its "@". */
export function mentionLabel(chip: Element): string {
  return normalizeEditorText(chip.textContent ?? '').trim().replace(/^@/, '');
}
