import type { ReactNode } from 'react';
import type { Post } from '../data';
import { AnimatedEmoji } from '../emoji';
import { countStandaloneEmojis } from '../messageFormat';
import { AttachmentImage } from './AttachmentImage';
import { MessageContent, type MentionClick, type MentionNameResolver } from './MessageContent';

/** Emoji count of a sticker to its font size in px; any other count gets 48. */
export const STICKER_FONT_SIZES: Readonly<Record<number, number>> = { 1: 64, 2: 56, 3: 48 };

export interface BubbleProps {
  post: Post;
  time: ReactNode;
  /** The author line: the first message of a group only. */
  author?: ReactNode;
  actions?: ReactNode;
  resolveMentionName?: MentionNameResolver;
  onMentionClick?: MentionClick;
}

function Text({ post, resolveMentionName, onMentionClick }: BubbleProps) {
  return (
    <MessageContent
      content={post.content}
      mentions={post.mentions}
      mentionEveryone={post.mention_everyone}
      resolveMentionName={resolveMentionName}
      onMentionClick={onMentionClick}
    />
  );
}

const attachmentOf = (post: Post) => <AttachmentImage channelId={post.channel_id} messageId={post.id} attachment={post.attachment!} />;

/** The text with the time ending its last line. */
function TextLine(props: BubbleProps) {
  return (
    <div className="PostBubble-line">
      <Text {...props} />
      <span className="PostBubble-time">{props.time}</span>
    </div>
  );
}

export function TextBubble(props: BubbleProps) {
  return (
    <div className="PostBubble" data-kind="text">
      {props.author}
      <TextLine {...props} />
      {props.actions}
    </div>
  );
}

/** A picture alone: no bubble around it, the time laid over its lower right corner. */
export function ImageBubble({ post, time, actions }: BubbleProps) {
  return (
    <div className="PostBubble" data-kind="image">
      {attachmentOf(post)}
      <span className="PostBubble-time PostBubble-overlayTime">{time}</span>
      {actions}
    </div>
  );
}

/** A picture across the whole bubble, with its caption below. */
export function ImageCaptionBubble(props: BubbleProps) {
  return (
    <div className="PostBubble" data-kind="image-caption">
      {props.author}
      {attachmentOf(props.post)}
      <TextLine {...props} />
      {props.actions}
    </div>
  );
}

/**
 * One to three emoji without a bubble, large. One emoji alone plays its animation once as it comes
 * into view, and again on a click; the time shows over its corner only while the pointer is on it.
 */
export function StickerBubble({ post, time, actions }: BubbleProps) {
  const content = post.content.trim();
  const count = countStandaloneEmojis(content);
  const size = STICKER_FONT_SIZES[count] ?? 48;
  return (
    <div className="PostSticker" data-kind="sticker" aria-label={content} style={{ fontSize: size }}>
      {count === 1 ? <AnimatedEmoji emoji={content} size={size} play="viewport" loop={false} replayOnClick /> : content}
      <span className="PostBubble-time PostBubble-overlayTime">{time}</span>
      {actions}
    </div>
  );
}
