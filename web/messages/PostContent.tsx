import type { MouseEvent } from 'react';
import type { Post } from '../data';
import { AnimatedEmoji } from '../emoji';
import { DEFAULT_MENTION_NAME, parseMessageContent, postBubbleKind, shortenLinkLabel } from '../messaging';
import { AttachmentImage } from './AttachmentImage';

const STICKER_SIZE = 64;
// Costly to make: one for the page.
const graphemes = new Intl.Segmenter(undefined, { granularity: 'grapheme' });

export type MentionNameResolver = (userId: string) => string | undefined;
export type MentionClick = (userId: string, anchor: HTMLElement) => void;

interface TextContentProps {
  post: Post;
  resolveMentionName?: MentionNameResolver;
  onMentionClick?: MentionClick;
}

function TextContent({ post, resolveMentionName, onMentionClick }: TextContentProps) {
  const segments = parseMessageContent(post.content, { mentionEveryone: post.mention_everyone });
  const mentioned = new Map(post.mentions.map((user) => [String(user.id), user.displayName || user.username || '']));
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
            const name = mentioned.get(segment.userId) || resolveMentionName?.(segment.userId) || DEFAULT_MENTION_NAME;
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
}

/** One post's body by its kind: text, sticker, picture, or picture with a caption. */
export function PostContent({ post, resolveMentionName, onMentionClick }: TextContentProps) {
  const kind = postBubbleKind(post);
  if (kind === 'sticker') {
    return (
      <div className="PostSticker" aria-label={post.content}>
        {[...graphemes.segment(post.content.trim())]
          .filter((piece) => piece.segment.trim() !== '')
          .map((piece, index) => (
            <AnimatedEmoji key={index} emoji={piece.segment} size={STICKER_SIZE} play="viewport" />
          ))}
      </div>
    );
  }
  if (kind === 'image' || kind === 'image-caption') {
    return (
      <div className="PostBubble PostBubble-image">
        <AttachmentImage channelId={post.channel_id} messageId={post.id} attachment={post.attachment!} />
        {kind === 'image-caption' ? <TextContent post={post} resolveMentionName={resolveMentionName} onMentionClick={onMentionClick} /> : null}
      </div>
    );
  }
  return (
    <div className="PostBubble">
      <TextContent post={post} resolveMentionName={resolveMentionName} onMentionClick={onMentionClick} />
    </div>
  );
}
