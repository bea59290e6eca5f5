import { memo, type MouseEvent } from 'react';
import type { Post } from '../data';
import { parseMessageContent, shortenLinkLabel } from '../messageFormat';
import { t } from '../platform/i18n/i18n';

export type MentionNameResolver = (userId: string) => string | undefined;
export type MentionClick = (userId: string, anchor: HTMLElement) => void;

export interface MessageContentProps {
  content: string;
  mentions: Post['mentions'];
  mentionEveryone?: boolean;
  resolveMentionName?: MentionNameResolver;
  onMentionClick?: MentionClick;
}

/** A message's text with its links and mentions. */
export const MessageContent = memo(function MessageContent({
  content,
  mentions,
  mentionEveryone = false,
  resolveMentionName,
  onMentionClick,
}: MessageContentProps) {
  const segments = parseMessageContent(content, { mentionEveryone });
  const mentioned = new Map(mentions.map((user) => [String(user.id), user.displayName || user.username || '']));
  return (
    <div className="PostText">
      {segments.map((segment, index) => {
        switch (segment.type) {
          case 'text':
            return <span key={index}>{segment.value}</span>;
          case 'link':
            return (
              <a key={index} className="PostText-link" href={segment.href} target="_blank" rel="noreferrer noopener" title={segment.href}>
                {shortenLinkLabel(segment.label)}
              </a>
            );
          case 'mention': {
            // A mention the service did not accept for this message stays as it was written.
            if (!mentioned.has(segment.userId)) return <span key={index}>{`<@${segment.userId}>`}</span>;
            const name = mentioned.get(segment.userId) || resolveMentionName?.(segment.userId) || t('mentions.unknownMember');
            return (
              <span
                key={index}
                className="PostText-mention"
                data-mention-id={segment.userId}
                role={onMentionClick ? 'button' : undefined}
                onClick={onMentionClick ? (event: MouseEvent<HTMLElement>) => onMentionClick(segment.userId, event.currentTarget) : undefined}
              >
                @{name}
              </span>
            );
          }
          case 'mention-everyone':
            return (
              <span key={index} className="PostText-mention">
                @everyone
              </span>
            );
        }
      })}
    </div>
  );
});
