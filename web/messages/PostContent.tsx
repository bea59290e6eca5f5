import type { MouseEvent } from 'react';
import type { Post } from '../data';
import { AnimatedEmoji } from '../emoji';
import { countStandaloneEmojis, DEFAULT_MENTION_NAME, parseMessageContent, postBubbleKind, shortenLinkLabel } from '../messaging';
import { AttachmentImage } from './AttachmentImage';

const STICKER_FONT_SIZES: Readonly<Record<number, number>> = { 1: 64, 2: 56, 3: 48 };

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
    const content = post.content.trim();
    const count = countStandaloneEmojis(content);
    // One emoji alone plays its animation once as it comes into view; two or three are large text.
    return (
      <div className="PostSticker" aria-label={content} style={{ fontSize: STICKER_FONT_SIZES[count] ?? 48 }}>
        {count === 1 ? <AnimatedEmoji emoji={content} size={64} play="viewport" loop={false} replayOnClick /> : content}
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
