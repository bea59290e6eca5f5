import { walkEditorMarkup } from './editorMarkupWalk';
import { escapeMarkup } from './markupEscaping';
import { EVERYONE_MENTION } from './mentionConstants';
import { linkMarkup, textToMessageMarkup } from './messageMarkupWriter';

/** Message content of the composer's markup, as sent or saved. */
export function composerHtmlToMessageContent(html: string): string {
  const content = walkEditorMarkup(html, {
    lineBreak: '\n',
    text: textToMessageMarkup,
    literal: escapeMarkup,
    link: (href, label) => linkMarkup(label, href),
    // The editors only ever hold own chips, so any origin is accepted here.
    chip: (element) => {
      const userId = element.getAttribute('data-mention-id');
      if (userId) return `<@${userId}>`;
      return element.hasAttribute('data-mention-everyone') ? EVERYONE_MENTION : null;
    },
  });
  return content.replace(/\n{3,}/g, '\n\n').trim();
}
