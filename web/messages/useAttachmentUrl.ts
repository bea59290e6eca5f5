import { useEffect, useState } from 'react';
import { getCachedAttachmentUrl, loadAttachmentUrl } from './attachmentCache';

export type AttachmentUrlStatus = 'ready' | 'loading' | 'error';

/** The object address of an attachment's bytes as it loads; `retry` starts another attempt after an error. */
export function useAttachmentUrl(channelId: string, messageId: string, attachmentId: string | undefined) {
  const [state, setState] = useState<{ url?: string; status: AttachmentUrlStatus }>(() => {
    const cached = attachmentId ? getCachedAttachmentUrl(attachmentId) : undefined;
    return cached ? { url: cached, status: 'ready' } : { status: 'loading' };
  });
  const [attempt, setAttempt] = useState(0);

  useEffect(() => {
    if (!attachmentId) return setState({ status: 'error' });
    const cached = getCachedAttachmentUrl(attachmentId);
    if (cached) return setState({ url: cached, status: 'ready' });
    let current = true;
    setState({ status: 'loading' });
    loadAttachmentUrl(channelId, messageId, attachmentId).then(
      (url) => current && setState({ url, status: 'ready' }),
      (error: unknown) => {
        console.error('attachment download failed', error);
        if (current) setState({ status: 'error' });
      },
    );
    return () => {
      current = false;
    };
  }, [channelId, messageId, attachmentId, attempt]);

  return { ...state, retry: () => setAttempt((count) => count + 1) };
}
