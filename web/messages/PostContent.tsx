import { useEffect, useState } from 'react';
import { useMembersStore, useUsersStore, type Post, type User } from '../data';
import { AnimatedEmoji } from '../emoji';
import { parseMessageContent, postBubbleKind, shortenLinkLabel } from '../messaging';
import { getCachedAttachmentUrl, loadAttachmentUrl } from './attachmentCache';

const STICKER_SIZE = 64;
const MAX_IMAGE_SIDE = 320;

/** The display name of a mentioned user: from the post's own mention list, else from the known users and members. */
function mentionName(post: Post, userId: string): string {
  const user: User | undefined =
    post.mentions.find((mention) => String(mention.id) === userId) ??
    useUsersStore.getState().getById(userId) ??
    useMembersStore.getState().getById(userId)?.user;
  return user ? user.displayName || user.username : userId;
}

function TextContent({ post }: { post: Post }) {
  const segments = parseMessageContent(post.content, { mentionEveryone: post.mention_everyone });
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
          case 'mention':
            return (
              <span key={index} className="PostText-mention">
                @{mentionName(post, segment.userId)}
              </span>
            );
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

/** The picture of an image post, sized from its recorded dimensions before it has loaded. */
function ImageContent({ post }: { post: Post }) {
  const attachment = post.attachment!;
  const attachmentId = String(attachment.id);
  const [url, setUrl] = useState(() => getCachedAttachmentUrl(attachmentId));
  const [failed, setFailed] = useState(false);
  useEffect(() => {
    if (url) return;
    let live = true;
    loadAttachmentUrl(post.channel_id, post.id, attachmentId).then(
      (loaded) => live && setUrl(loaded),
      () => live && setFailed(true),
    );
    return () => {
      live = false;
    };
  }, [url, post.channel_id, post.id, attachmentId]);
  const scale = Math.min(1, MAX_IMAGE_SIDE / Math.max(attachment.width || 1, attachment.height || 1));
  const width = Math.round((attachment.width || MAX_IMAGE_SIDE) * scale);
  const height = Math.round((attachment.height || MAX_IMAGE_SIDE) * scale);
  return (
    <div className="PostImage" style={{ width, height }} data-failed={failed || undefined}>
      {url ? <img src={url} alt="" width={width} height={height} /> : null}
    </div>
  );
}

/** One post's body by its kind: text, sticker, picture, or picture with a caption. */
export function PostContent({ post }: { post: Post }) {
  const kind = postBubbleKind(post);
  if (kind === 'sticker') {
    return (
      <div className="PostSticker" aria-label={post.content}>
        {[...new Intl.Segmenter(undefined, { granularity: 'grapheme' }).segment(post.content.trim())]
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
        <ImageContent post={post} />
        {kind === 'image-caption' ? <TextContent post={post} /> : null}
      </div>
    );
  }
  return (
    <div className="PostBubble">
      <TextContent post={post} />
    </div>
  );
}
