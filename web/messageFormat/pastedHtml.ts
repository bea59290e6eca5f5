import { LINE_BREAK_HTML, linkHtml } from './editorMarkupHtml';
import { walkEditorMarkup } from './editorMarkupWalk';
import { escapeHtml } from './htmlEscaping';
import { everyoneMentionHtml, mentionHtml, mentionLabel } from './mentionChips';
import { isOwnMentionElement } from './mentionOrigin';
import { plainTextToComposerHtml } from './plainTextToComposer';

const EXCESS_LINE_BREAKS = /(?:<br>){3,}/g;
const EDGE_LINE_BREAKS = /^(?:<br>)+|(?:<br>)+$/g;

/**
 * Reduces any pasted or dropped HTML to editor markup: text, line breaks, links with allowed
 * addresses and this page's own mention chips, rebuilt from scratch. Everything else is dropped;
 * the HTML is only ever parsed into an inert document.
 */
export function sanitizePastedHtml(html: string): string {
  const markup = walkEditorMarkup(html, {
    lineBreak: LINE_BREAK_HTML,
    text: plainTextToComposerHtml,
    literal: escapeHtml,
    link: linkHtml,
    chip: (element) => {
      if (!isOwnMentionElement(element)) return null;
      const userId = element.getAttribute('data-mention-id');
      if (userId) return mentionHtml(userId, mentionLabel(element));
      return element.hasAttribute('data-mention-everyone') ? everyoneMentionHtml() : null;
    },
  });
  return markup.replace(EXCESS_LINE_BREAKS, LINE_BREAK_HTML + LINE_BREAK_HTML).replace(EDGE_LINE_BREAKS, '');
}
