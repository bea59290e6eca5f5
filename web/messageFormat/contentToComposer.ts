import { linkHtml, textHtml } from './editorMarkupHtml';
import { escapeHtml } from './htmlEscaping';
import { everyoneMentionHtml, mentionHtml } from './mentionChips';
import { parseMessageContent, type MessageSegment } from './messageContentParser';

export interface ContentToComposerOptions {
  /** The name of a mentioned user, or nothing when the user is unknown. */
  mentionName: (userId: string) => string | null | undefined;
  mentionEveryone: boolean;
}

function segmentHtml(segment: MessageSegment, mentionName: ContentToComposerOptions['mentionName']): string {
  switch (segment.type) {
    case 'text':
      return textHtml(segment.value);
    case 'link':
      return linkHtml(segment.href, segment.label);
    case 'mention-everyone':
      return everyoneMentionHtml();
    case 'mention': {
      const name = mentionName(segment.userId);
      // An unknown user stays the token's visible text, which an edit writes back escaped.
      return name ? mentionHtml(segment.userId, name) : escapeHtml(`<@${segment.userId}>`);
    }
  }
}

/** Editor markup of a message's content, for editing it. */
export function messageContentToComposerHtml(content: string, options: ContentToComposerOptions): string {
  return parseMessageContent(content, { mentionEveryone: options.mentionEveryone })
    .map((segment) => segmentHtml(segment, options.mentionName))
    .join('');
}
