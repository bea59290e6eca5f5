import { useState } from 'react';
import { useTranslation } from 'react-i18next';
import type { Attachment } from '../data';
import { i18n } from '../platform/i18n/i18n';
import { ImageViewer, Spinner } from '../ui';
import { useAttachmentUrl } from './useAttachmentUrl';
import './messageGroup.css';

export const ATTACHMENT_PREVIEW_MAX_WIDTH = 380;
export const ATTACHMENT_PREVIEW_MAX_HEIGHT = 420;

const usable = (value: number | undefined): value is number => typeof value === 'number' && Number.isFinite(value) && value > 0;

/** The frame a picture is shown in: fitted into the box, never enlarged; a picture of unknown size gets a 4:3 frame. */
export function fitAttachmentSize(width: number | undefined, height: number | undefined, maxWidth: number, maxHeight: number) {
  if (!usable(width) || !usable(height)) return { width: maxWidth, height: Math.round(maxWidth * 0.75) };
  const scale = Math.min(1, maxWidth / width, maxHeight / height);
  return { width: Math.round(width * scale), height: Math.round(height * scale) };
}

export interface AttachmentImageProps {
  channelId: string;
  messageId: string;
  attachment: Attachment;
  maxWidth?: number;
  maxHeight?: number;
  interactive?: boolean;
  /** Square, as wide as its cell, the picture cropped to it (the media gallery). */
  fill?: boolean;
  className?: string;
}

/** A message's picture: a spinner while it loads, a retry after a failure, the full-size viewer on a click. */
export function AttachmentImage({
  channelId,
  messageId,
  attachment,
  maxWidth = ATTACHMENT_PREVIEW_MAX_WIDTH,
  maxHeight = ATTACHMENT_PREVIEW_MAX_HEIGHT,
  interactive = true,
  fill = false,
  className,
}: AttachmentImageProps) {
  const { t } = useTranslation(undefined, { i18n });
  const { url, status, retry } = useAttachmentUrl(channelId, messageId, attachment.id ? String(attachment.id) : undefined);
  const [viewing, setViewing] = useState(false);
  const size = fill ? undefined : fitAttachmentSize(attachment.width, attachment.height, maxWidth, maxHeight);
  const onClick = () => {
    if (!interactive) return;
    if (status === 'ready') setViewing(true);
    else if (status === 'error') retry();
  };
  return (
    <>
      <button
        type="button"
        className={['AttachmentImage', className].filter(Boolean).join(' ')}
        style={size}
        data-status={status}
        data-fill={fill || undefined}
        aria-label={status === 'ready' ? t('attachmentImage.open') : t('attachmentImage.retry')}
        tabIndex={interactive ? undefined : -1}
        onClick={onClick}
      >
        {status === 'ready' ? <img src={url} alt="" /> : status === 'loading' ? <Spinner size={24} /> : <span>{t('attachmentImage.loadFailed')}</span>}
      </button>
      {interactive ? <ImageViewer open={viewing} src={url} onClose={() => setViewing(false)} /> : null}
    </>
  );
}
