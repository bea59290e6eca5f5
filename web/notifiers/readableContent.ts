import type { User } from '../data/records/users';
import { parseMessageContent, shortenLinkLabel } from '../messageFormat';
import { t } from '../platform/i18n/i18n';

/**
 * A message's text as the feed reads it, for a notification: links by their labels, mentions by
 * names, no escapes. A mention the message does not list stays as written, as in the feed.
 */
export function readableContent(content: string, mentions: readonly User[], mentionEveryone: boolean): string {
  const names = new Map(mentions.map((user) => [String(user.id), user.displayName || user.username || t('mentions.unknownMember')]));
  return parseMessageContent(content, { mentionEveryone })
    .map((segment) => {
      switch (segment.type) {
        case 'text':
          return segment.value;
        case 'link':
          return shortenLinkLabel(segment.label);
        case 'mention':
          return names.has(segment.userId) ? `@${names.get(segment.userId)}` : `<@${segment.userId}>`;
        case 'mention-everyone':
          return '@everyone';
      }
    })
    .join('')
    .trim();
}
